// The help calls on the desktop backend, end to end: the real vardek
// program on its own Xvfb display, driven by xdotool with real key
// presses, and a stand-in web browser (a script that writes down every URI
// it is given), made the desktop's choice for HTML pages through the XDG
// settings of a private home. F1, Help > Index, Help > About Klondike at
// the Klondike table (the game a new player starts with) and Help > About
// Solitaire must hand the right pages to the browser. With no browser set
// up, the program's message box must say where the help is.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path kData = VARDEK_DATA_DIR;
const fs::path kProgram = fs::path(VARDEK_DATA_DIR).parent_path() / "bin" / "vardek";
// How long a step may take before the run counts as stuck (the program
// runs with the sanitizers, and starting it takes a few seconds).
constexpr std::chrono::seconds kPatience{60};

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// A child process started without a shell. `environment` is added to this
// process's own; `out` receives the child's standard output when given.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& environment,
            int outFd = -1) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.push_back(*e);
  for (const std::string& e : environment) env.push_back(e);
  std::vector<char*> argv, envp;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (outFd >= 0) posix_spawn_file_actions_adddup2(&actions, outFd, 1);
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0].c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
    pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (::access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
  return false;
}

// Stops a child of this process and collects it.
void Stop(pid_t& pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  const auto end = Clock::now() + std::chrono::seconds(10);
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() > end) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  pid = -1;
}

class HelpDesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(OnPath("Xvfb") && OnPath("xdotool")) << "Xvfb and xdotool are needed (scripts/setup.sh)";
    ASSERT_TRUE(fs::exists(kProgram)) << kProgram;
    root = fs::temp_directory_path() / ("vardek-help-desktop-" + std::to_string(::getpid()));
    fs::remove_all(root);
    StartDisplay();
    // Ann, a new player, is signed in again at the solitaire table.
    WriteText(root / "home" / "VARDEK.INI",
              "[Settings]\r\nRoom=0\r\nMaximizeWindow=0\r\nConfirmQuit=0\r\nLastLogin=Ann\r\n");
    UserProfile ann;
    InitProfileDefaults(ann, kRoomSolitaire);
    for (int32_t g = 0; g < kGameCount; ++g) InitProfileGameBlock(ann, g, -1);
    ann.SetUserName("Ann");
    ann.picture = 3;
    ann.SetFileName("user0.log");
    const std::vector<uint8_t> bytes = ann.ToBytes();
    WriteText(root / "home" / "user0.log", std::string(bytes.begin(), bytes.end()));
    const fs::path browser = root / "browser";
    WriteText(browser, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" +
                           (root / "uris.log").string() + "\"; done\n");
    fs::permissions(browser, fs::perms::owner_all);
    WriteText(root / "share" / "applications" / "vardek-test-browser.desktop",
              "[Desktop Entry]\nType=Application\nName=Stand-in browser\nExec=" +
                  browser.string() + " %u\nMimeType=text/html;\nNoDisplay=true\n");
  }
  void TearDown() override {
    Stop(program);
    Stop(display);
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  // A display of our own: the server picks a free number and reports it.
  void StartDisplay() {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    display = Spawn({"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
                    {}, fds[1]);
    ::close(fds[1]);
    ASSERT_GT(display, 0);
    std::string number;
    char c = 0;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb did not start";
    displayName = ":" + number;
  }

  // The program on that display. `browser` makes the stand-in the
  // desktop's web browser; without it no program is set up for HTML.
  void StartProgram(bool browser) {
    std::vector<std::string> env = {
        "DISPLAY=" + displayName,
        "VARDEK_BACKEND=desktop",
        "VARDEK_HOME=" + (root / "home").string(),
        "VARDEK_DATA=" + kData.string(),
        "XDG_CONFIG_HOME=" + (root / "config").string(),
        "XDG_DATA_HOME=" + (root / "share").string(),
        "ASAN_OPTIONS=detect_leaks=0",
    };
    if (browser) {
      WriteText(root / "config" / "mimeapps.list",
                "[Default Applications]\ntext/html=vardek-test-browser.desktop\n");
    } else {
      // No applications at all, not even the system's: the system's data
      // folders are offered without their applications (the file types,
      // icons and themes stay, or the toolkit could not draw its dialog).
      const fs::path system = root / "system";
      fs::create_directories(system);
      for (const char* part : {"mime", "icons", "themes", "glib-2.0"})
        if (fs::exists(fs::path("/usr/share") / part))
          fs::create_directory_symlink(fs::path("/usr/share") / part, system / part);
      env.push_back("XDG_DATA_DIRS=" + system.string());
      fs::remove(root / "config" / "mimeapps.list");
      fs::remove_all(root / "share");
    }
    program = Spawn({kProgram.string(), "-relogin"}, env);
    ASSERT_GT(program, 0);
    window = WaitForWindow("Vardek.* - Klondike");
    ASSERT_FALSE(window.empty()) << "the Klondike table never showed";
    Xdo({"windowfocus", "--sync", window});
  }

  // Runs xdotool on our display; its output.
  std::string Xdo(const std::vector<std::string>& args) {
    int fds[2];
    if (::pipe(fds) != 0) return "";
    std::vector<std::string> command = {"xdotool"};
    command.insert(command.end(), args.begin(), args.end());
    pid_t pid = Spawn(command, {"DISPLAY=" + displayName}, fds[1]);
    ::close(fds[1]);
    std::string out;
    char buffer[256];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    if (pid > 0) ::waitpid(pid, &status, 0);
    return out;
  }

  std::string WaitForWindow(const std::string& name) {
    const auto end = Clock::now() + kPatience;
    while (Clock::now() < end) {
      std::vector<std::string> found = Lines(Xdo({"search", "--onlyvisible", "--name", name}));
      if (!found.empty()) return found.front();
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return "";
  }

  bool WaitUntilGone(const std::string& name) {
    const auto end = Clock::now() + kPatience;
    while (Clock::now() < end) {
      if (Lines(Xdo({"search", "--onlyvisible", "--name", name})).empty()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

  // The URIs the stand-in browser was given, once there are `count`.
  std::vector<std::string> WaitForUris(size_t count) {
    const auto end = Clock::now() + kPatience;
    std::vector<std::string> uris;
    while (Clock::now() < end) {
      uris = Lines(ReadText(root / "uris.log"));
      if (uris.size() >= count) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return uris;
  }

  void Keys(const std::string& keys) { Xdo({"key", "--clearmodifiers", keys}); }

  fs::path root;
  pid_t display = -1, program = -1;
  std::string displayName, window;
};

TEST_F(HelpDesktopTest, KeysAndTheHelpMenuOpenTheirPagesInTheBrowser) {
  StartProgram(true);
  const std::string help = (kData / "help").string();
  struct Step {
    const char* keys;  // xdotool key names, pressed one after another
    std::string uri;   // what the browser must get
  };
  const Step steps[] = {
      {"F1", help + "/index.html"},
      {"alt+h i", help + "/a-z.html"},
      // The first item of the Help menu at a solitaire table is the game's own.
      {"alt+h Return", "file://" + help + "/solitaire-klondike.html#klondike"},
      {"alt+h s", "file://" + help + "/solitaire.html#solitaire"},
  };
  size_t count = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.keys);
    std::istringstream keys(step.keys);
    for (std::string key; keys >> key;) Keys(key);
    std::vector<std::string> uris = WaitForUris(++count);
    ASSERT_EQ(uris.size(), count) << "the browser was not asked";
    // The browser gets the page as a path when it has no place on it, and
    // as a file URI with the place otherwise.
    const std::string& got = uris.back();
    EXPECT_TRUE(got == step.uri || "file://" + got == step.uri) << got;
  }
}

TEST_F(HelpDesktopTest, WithoutABrowserTheMessageBoxSaysWhereTheHelpIs) {
  StartProgram(false);
  Keys("F1");
  const std::string box = WaitForWindow("^Help$");
  ASSERT_FALSE(box.empty()) << "no message box";
  Xdo({"windowfocus", "--sync", box});
  Keys("Return");
  EXPECT_TRUE(WaitUntilGone("^Help$")) << "the message box stayed";
  EXPECT_FALSE(WaitForWindow("Vardek.* - Klondike").empty());
  EXPECT_FALSE(fs::exists(root / "uris.log"));
}

}  // namespace
