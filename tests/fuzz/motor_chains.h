// Chains of motors designed one after the other in one program (design-run --first) against
// the last motor designed alone: a motor's figures depend on that motor alone, so the two
// outputs are to be the same, line for line.
#pragma once
#include <sys/prctl.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace veltrano::test {

// Runs `program` with `args`, its standard output into `outFile` and its standard error into
// `errFile`, and waits for it; it dies with the process that started it. Returns the wait
// status.
inline int RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& outFile, const std::string& errFile) {
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0) _exit(127);
    dup2(out, 1);
    dup2(err, 2);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  return status;
}

// The part of design-run's output a line belongs to: "state" (the design-state lines),
// "message", a block file's name from its "--- NAME ---" marker, or the chart.
inline std::vector<std::string> Sections(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  std::string section = "state";
  for (const std::string& line : lines) {
    if (line.size() > 8 && line.rfind("--- ", 0) == 0 && line.substr(line.size() - 4) == " ---") {
      section = line.substr(4, line.size() - 8);
    } else if (section == "state" && line.rfind("message = ", 0) == 0) {
      out.push_back("message");
      continue;
    } else if (section == "state" && line.rfind("chart.", 0) == 0) {
      out.push_back("chart");
      continue;
    }
    out.push_back(section);
  }
  return out;
}

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return lines;
}

// What differs between the output after a chain and the output of the last motor alone: the
// lines of either that the other lacks (counted as a multiset), by part of the output, and the
// first line where they part; nothing when they are the same.
inline std::optional<std::string> OutputDifference(const std::string& after,
                                                   const std::string& alone) {
  if (after == alone) return std::nullopt;
  const std::vector<std::string> a = SplitLines(after), b = SplitLines(alone);
  const std::vector<std::string> sa = Sections(a), sb = Sections(b);
  std::map<std::string, int> count;  // +1 for a line after the chain, -1 for one alone
  std::map<std::string, std::string> sectionOf;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::string key = sa[i] + "\n" + a[i];
    ++count[key];
    sectionOf[key] = sa[i];
  }
  for (std::size_t i = 0; i < b.size(); ++i) {
    const std::string key = sb[i] + "\n" + b[i];
    --count[key];
    sectionOf[key] = sb[i];
  }
  std::map<std::string, int> bySection;
  int total = 0;
  for (const auto& [key, n] : count)
    if (n != 0) {
      bySection[sectionOf[key]] += n < 0 ? -n : n;
      total += n < 0 ? -n : n;
    }
  std::size_t first = 0;
  while (first < a.size() && first < b.size() && a[first] == b[first]) ++first;
  std::string out = std::to_string(total) + " lines differ (";
  bool comma = false;
  for (const auto& [section, n] : bySection) {
    out += (comma ? ", " : "") + section + " " + std::to_string(n);
    comma = true;
  }
  if (total == 0) out += "the same lines in another order";
  out += "); first at line " + std::to_string(first + 1) + ": after the chain '" +
         (first < a.size() ? a[first] : std::string("(end)")) + "', alone '" +
         (first < b.size() ? b[first] : std::string("(end)")) + "'";
  return out;
}

}  // namespace veltrano::test
