// One run of the fuzz harness in a child process of its own: its report comes back through a
// pipe, its standard error goes into a file, and the way it ended is told apart (a signal, a
// sanitizer's report, a leak, the timeout). The child ends as a program does, through exit(),
// so that LeakSanitizer's check at exit runs in it.
#pragma once
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace veltrano::test {

// Ends a child as a program ends: the buffers flushed and the handlers at exit run, among them
// the sanitizers' (LeakSanitizer's leak check), which an _exit() would skip.
[[noreturn]] inline void EndChild(int status) {
  std::fflush(nullptr);
  std::exit(status);
}

inline void WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

struct Child {
  pid_t pid = -1;
  int out = -1;         // read end of its pipe
  std::string err;      // file of its standard error
  std::size_t index = 0;
  std::string text;     // what it wrote so far
};

// Starts `body` in a child: its standard output goes nowhere, its standard error into
// `errFile`, an alarm ends it after `timeout` seconds; what `body` returns is written to the
// pipe. An exception out of `body` is reported as "exception TEXT".
template <class Body>
Child StartChild(unsigned timeout, const std::string& errFile, Body body) {
  int fds[2];
  if (pipe(fds) != 0) {
    std::perror("pipe");
    std::exit(2);
  }
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("fork");
    std::exit(2);
  }
  if (pid == 0) {
    close(fds[0]);
    const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err >= 0) {
      dup2(err, 2);
      close(err);
    }
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, 1);
      close(null);
    }
    alarm(timeout);
    std::string out;
    try {
      out = body();
    } catch (const std::exception& e) {
      out = std::string("exception ") + e.what() + "\n";
    }
    WriteAll(fds[1], out);
    close(fds[1]);
    EndChild(0);
  }
  close(fds[1]);
  Child child;
  child.pid = pid;
  child.out = fds[0];
  child.err = errFile;
  return child;
}

inline std::string ReadWholeFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The kinds of a process's end that are faults, as the counts name them.
inline constexpr const char* kCrash = "crash";
inline constexpr const char* kSanitizer = "sanitizer";
inline constexpr const char* kLeak = "leak";
inline constexpr const char* kTimeout = "timeout";
inline constexpr const char* kExitStatus = "exit status";

// How a process ended, from its wait status and its standard error: "" when it ended cleanly
// (exit status 0, no sanitizer's report), else the kind of fault above. `timeoutSignal` is the
// signal that ends it at its timeout.
inline const char* EndingFault(int status, const std::string& err, int timeoutSignal = SIGALRM) {
  const bool leak = err.find("ERROR: LeakSanitizer") != std::string::npos;
  const bool sanitizer = err.find("ERROR: AddressSanitizer") != std::string::npos ||
                         err.find("runtime error:") != std::string::npos ||
                         err.find("ERROR: UndefinedBehaviorSanitizer") != std::string::npos;
  if (WIFSIGNALED(status)) return WTERMSIG(status) == timeoutSignal ? kTimeout : kCrash;
  if (sanitizer) return kSanitizer;
  if (leak) return kLeak;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return kExitStatus;
  return "";
}

// The words that tell an ending: "signal Aborted", "exit status 23".
inline std::string EndingWords(int status) {
  if (WIFSIGNALED(status)) {
    const int sig = WTERMSIG(status);
    return sig == SIGALRM ? std::string("timeout") : std::string("signal ") + strsignal(sig);
  }
  return "exit status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}

inline std::string FirstLines(const std::string& text, int count) {
  std::string out;
  std::size_t from = 0;
  for (int i = 0; i < count && from < text.size(); ++i) {
    std::size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    out += "      " + text.substr(from, end - from) + "\n";
    from = end + 1;
  }
  return out;
}

}  // namespace veltrano::test
