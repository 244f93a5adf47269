// A program run by a test as a process of its own, with its standard input
// and output on pipes: the test writes command lines to it and reads the
// lines it prints, each read waiting at most a given time. The process is
// killed when the object goes.
#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace nettest {

class ChildProcess {
 public:
  // Starts `program` with `args`; `extraEnvironment` entries ("NAME=value")
  // are added to this process's environment.
  ChildProcess(const std::string& program, const std::vector<std::string>& args,
               const std::vector<std::string>& extraEnvironment = {}) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::vector<std::string> argStrings{program};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) envStrings.push_back(*e);
    envStrings.insert(envStrings.end(), extraEnvironment.begin(), extraEnvironment.end());
    std::vector<char*> envp;
    for (std::string& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
      pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    toChild = in[1];
    fromChild = out[0];
  }
  ~ChildProcess() {
    Kill();
    if (toChild >= 0) close(toChild);
    if (fromChild >= 0) close(fromChild);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Running() const { return pid > 0; }
  void WriteLine(const std::string& line) {
    std::string text = line + "\n";
    if (toChild >= 0 && write(toChild, text.data(), text.size()) < 0) return;
  }
  // The next line the process prints, waiting at most `limitMs`; false
  // when none came (or the process ended).
  bool ReadLine(std::string& line, int limitMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    for (;;) {
      const size_t newline = buffer.find('\n');
      if (newline != std::string::npos) {
        line = buffer.substr(0, newline);
        buffer.erase(0, newline + 1);
        return true;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                            end - std::chrono::steady_clock::now())
                            .count();
      if (left <= 0 || fromChild < 0) return false;
      pollfd p{fromChild, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
      char chunk[4096];
      const ssize_t n = read(fromChild, chunk, sizeof chunk);
      if (n <= 0) return false;
      buffer.append(chunk, static_cast<size_t>(n));
    }
  }
  // Reads lines until one starts with `prefix` (returned in `line`).
  bool WaitForLine(const std::string& prefix, std::string& line, int limitMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                            end - std::chrono::steady_clock::now())
                            .count();
      if (left <= 0 || !ReadLine(line, static_cast<int>(left))) return false;
      seen.push_back(line);
      if (line.compare(0, prefix.size(), prefix) == 0) return true;
    }
  }
  // Kills the process at once, as a machine that vanishes.
  void Kill() {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    Wait();
  }
  // Stops the process and lets it go on, as a machine that is busy or
  // slow for a while: it answers nothing meanwhile.
  void Pause() {
    if (pid > 0) ::kill(pid, SIGSTOP);
  }
  void Resume() {
    if (pid > 0) ::kill(pid, SIGCONT);
  }
  // Waits for the process to end; its exit code (-1 when killed).
  int Wait() {
    if (pid <= 0) return exitCode;
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exitCode;
  }
  // Every line read so far by WaitForLine.
  std::vector<std::string> seen;

 private:
  pid_t pid = -1;
  int toChild = -1, fromChild = -1;
  int exitCode = -1;
  std::string buffer;
};

}  // namespace nettest
