#pragma once
// The helper record_worker as a separate process, as another copy of the
// program runs beside this one: its standard output and input on pipes, so
// that a test can wait for a line from it and answer.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace rectest {

inline std::string WorkerPath() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "record_worker")
        .string();
}

struct Child {
    pid_t pid = -1;
    int out = -1;  // its standard output
    int in = -1;   // its standard input

    Child() = default;
    Child(Child&& other) noexcept
        : pid(other.pid),
          out(other.out),
          in(other.in),
          exited(other.exited),
          exitStatus(other.exitStatus) {
        other.out = -1;
        other.in = -1;
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    static Child Start(const std::vector<std::string>& args) {
        std::vector<std::string> all = {WorkerPath()};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        // A line to a worker that has ended fails instead of ending the tests.
        std::signal(SIGPIPE, SIG_IGN);
        int outFds[2], inFds[2];
        if (pipe2(outFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        if (pipe2(inFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        Child c;
        c.pid = fork();
        if (c.pid == 0) {
            dup2(outFds[1], 1);
            dup2(inFds[0], 0);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(outFds[1]);
        close(inFds[0]);
        c.out = outFds[0];
        c.in = inFds[1];
        return c;
    }
    // One line of output (blocking).
    std::string ReadLine() {
        std::string line;
        char ch;
        while (read(out, &ch, 1) == 1 && ch != '\n') line += ch;
        return line;
    }
    std::string ReadRest() {
        std::string s;
        char buf[512];
        ssize_t n;
        while ((n = read(out, buf, sizeof buf)) > 0) s.append(buf, size_t(n));
        return s;
    }
    // One line to its input; false when it no longer reads it.
    bool Say(const std::string& line) {
        const std::string text = line + "\n";
        return write(in, text.data(), text.size()) == ssize_t(text.size());
    }
    // The wait status; the output stays readable.
    int Wait() {
        if (exited) return exitStatus;
        while (waitpid(pid, &exitStatus, 0) < 0 && errno == EINTR) {
        }
        exited = true;
        return exitStatus;
    }
    // Whether it has ended, without waiting; its status is kept.
    bool Exited() {
        if (!exited && waitpid(pid, &exitStatus, WNOHANG) == pid) exited = true;
        return exited;
    }
    bool exited = false;
    int exitStatus = 0;
    ~Child() {
        if (out >= 0) close(out);
        if (in >= 0) close(in);
    }
};

}  // namespace rectest
