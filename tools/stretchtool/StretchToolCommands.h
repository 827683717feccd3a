#pragma once
// The commands of stretchtool. Each takes the arguments after its name, prints its
// results to standard output and its complaints to standard error, and returns the
// process exit code.
#include <QStringList>

namespace movara::stretchtool {

inline constexpr int kSucceeded = 0;
inline constexpr int kFailed = 1;   // the input is bad or a file cannot be read or written
inline constexpr int kMisused = 2;  // the command line is wrong

// Print the message to standard error; return kFailed and kMisused respectively.
int complain(const QString& message);
int misuse(const QString& message);

int Pack(const QStringList& arguments);
int Info(const QStringList& arguments);
int Extract(const QStringList& arguments);

}  // namespace movara::stretchtool
