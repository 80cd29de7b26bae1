# Puts the program's list of keys, as orvena_key_list prints it, in the place of the mark
# @ORVENA_KEYS@ of a document, and with -DOPTIONS_FORMAT=--man-options the lesson's options in the
# place of @ORVENA_OPTIONS@; with -DCRLF=ON every line then ends in CR LF, as on Windows.
#   cmake -DKEY_LIST=orvena_key_list -DFORMAT=--man|--text -DIN=file -DOUT=file -P key-list.cmake
execute_process(COMMAND ${KEY_LIST} ${FORMAT} OUTPUT_VARIABLE keys RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${KEY_LIST} ${FORMAT} failed: ${status}")
endif()
string(REGEX REPLACE "\n$" "" keys "${keys}")
file(READ ${IN} text)
string(REPLACE "@ORVENA_KEYS@" "${keys}" text "${text}")
# The manual page has the lesson's options too, at their own mark.
if(OPTIONS_FORMAT)
    execute_process(COMMAND ${KEY_LIST} ${OPTIONS_FORMAT} OUTPUT_VARIABLE options
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${KEY_LIST} ${OPTIONS_FORMAT} failed: ${status}")
    endif()
    string(REGEX REPLACE "\n$" "" options "${options}")
    string(REPLACE "@ORVENA_OPTIONS@" "${options}" text "${text}")
endif()
if(CRLF)
    string(REPLACE "\n" "\r\n" text "${text}")
endif()
file(WRITE ${OUT} "${text}")
