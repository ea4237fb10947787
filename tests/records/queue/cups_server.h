#pragma once
// A CUPS server of the test's own: configuration, socket, spool, logs and
// state in a temporary folder, and one queue whose device is a file there,
// so that what the queue "prints" is the PDF the program sent it. The
// machine's own CUPS service is neither used nor touched.
#include <sys/types.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace rectest {

class CupsServer {
  public:
    static constexpr const char* kQueue = "Records";

    // Starts the server and adds the queue as its default; throws
    // std::runtime_error saying why when it cannot.
    CupsServer();
    // Stops the server (it also ends when the test program dies) and
    // removes its folder.
    ~CupsServer();
    CupsServer(const CupsServer&) = delete;
    CupsServer& operator=(const CupsServer&) = delete;

    const std::string& Folder() const { return dir_; }
    const std::string& Socket() const { return socket_; }
    // The file the queue writes each job to (the last job's output).
    std::string OutputFile() const { return dir_ + "/out.pdf"; }

    // The queue as a fresh start: present, the default, enabled and
    // accepting jobs.
    void ResetQueue();
    // Runs a CUPS administration command (lpadmin, cupsdisable, ...) from
    // /usr/sbin against this server; throws with its output on failure.
    void Admin(const std::string& command, const std::vector<std::string>& args);

    struct Jobs {
        int completed = 0;
        int other = 0;  // cancelled, aborted or unfinished
    };
    // Waits until no job of the queue is pending, held or printing (at most
    // `seconds`), and counts its jobs.
    Jobs WaitForJobs(double seconds = 30) const;

    // The end of the server's error log, for a failure message.
    std::string LogTail() const;

  private:
    std::string dir_;
    std::string socket_;
    pid_t pid_ = -1;

    void Stop();
    [[noreturn]] void Fail(const std::string& why);
};

}  // namespace rectest
