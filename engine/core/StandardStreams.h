#pragma once

#include <string_view>

namespace engine {

/// Readies a program for being started by a launcher or at the end of a pipe. A closed standard descriptor is opened
/// on /dev/null, so that no file that the program opens later takes its number and gets what is meant for it. A write
/// to a pipe whose reader has gone fails, and that line is lost, rather than ending the program; so does a write past
/// the file-size limit, which the caller sees as any other failed write. The programs that it starts get the usual
/// defaults. At exit, if anything written to standard output was lost, the program says so on
/// standard error after its name (a literal), and ends with status 1. Call it first in main, before anything opens a
/// file or starts a thread.
void guardStandardStreams(std::string_view program);

/// Flushes standard output, std::cout's and stdio's alike. False once anything written there has been lost, so that a
/// long run can stop at the first failed write; the message is left to the end.
bool flushStandardOutput();

}  // namespace engine
