// The standard streams, as a launcher may hand them over: closed, or full.
#ifndef ORVENA_APP_STREAMS_H
#define ORVENA_APP_STREAMS_H

// Opens each of standard input, output and error that is closed on /dev/null, so that the next
// file or connection the program opens does not take its place (an X connection on descriptor
// 1 would take the camera lines for requests). Returns whether standard output was closed. To be
// called before anything else opens a file.
bool open_closed_streams();

// What --help and --version end with: standard output flushed, and a write error (standard
// output closed at the start, or full) said on standard error, as GNU programs do. Returns the
// exit status, 0 or 1.
int finish_writing(bool output_was_closed);

#endif
