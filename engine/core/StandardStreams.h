#pragma once

namespace engine {

/// Readies a program for being started by a launcher or at the end of a pipe. A closed standard descriptor is opened
/// on /dev/null, so that no file that the program opens later takes its number and gets what is meant for it. A write
/// to a pipe whose reader has gone fails, and that line is lost, rather than ending the program; the programs that it
/// starts get the usual default. Call it first in main, before anything opens a file or starts a thread.
void guardStandardStreams();

}  // namespace engine
