/*
 * Runs a private cupsd for tests. The constructor makes a temporary server root with its own
 * config files and a pass-through PDF driver, starts cupsd tied to this process, and waits up to
 * 30 seconds for its Unix socket to accept. It then creates a default queue that writes each job
 * to a file. Admin runs lpadmin against that socket, and WaitForJobs polls the job list over it
 * until no job is left pending, held or processing. Start-up failures go through Fail, which
 * collects the error log, stops the server and deletes the folder before throwing.
 */
#include "tests/records/queue/cups_server.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace rectest {
namespace {

using Clock = std::chrono::steady_clock;

// The constructor checks that this path is executable before anything else is set up.
constexpr const char* kCupsd = "/usr/sbin/cupsd";

// A PDF goes to the device as it is. A queue without a driver would run no
// program at all, and CUPS writes a file device only through one.
constexpr const char* kPassThroughPpd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "PASSPDF.PPD"
*Manufacturer: "Test"
*Product: "(Pass-through PDF)"
*ModelName: "Pass-through PDF"
*ShortNickName: "Pass-through PDF"
*NickName: "Pass-through PDF"
*PSVersion: "(3010.000) 0"
*ColorDevice: False
*cupsVersion: 2.4
*cupsFilter: "application/pdf 0 gziptoany"
*OpenUI *PageSize/Media Size: PickOne
*DefaultPageSize: Letter
*PageSize Letter/US Letter: ""
*CloseUI: *PageSize
*DefaultPageRegion: Letter
*PageRegion Letter/US Letter: ""
*DefaultImageableArea: Letter
*ImageableArea Letter/US Letter: "0 0 612 792"
*DefaultPaperDimension: Letter
*PaperDimension Letter/US Letter: "612 792"
)ppd";

// A write that fails throws at once, so a missing config is reported before cupsd starts.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::trunc);
    out << text;
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Starts a program with its output in `log` and no other descriptor of
// ours. With `tied`, it is sent SIGTERM when this process dies, so that a
// crashed test leaves no server behind.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& log, bool tied) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // Taken before fork: if the parent dies before prctl takes hold, getppid no longer matches and
    // the child exits with 126.
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // The child: only calls that are safe after fork.
    if (tied && (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent)) _exit(126);
    // dup2 copies do not keep O_CLOEXEC, so stdout and stderr survive exec while the original
    // descriptor closes.
    const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || dup2(fd, 1) < 0 || dup2(fd, 2) < 0) _exit(126);
    const int null = open("/dev/null", O_RDONLY);
    if (null < 0 || dup2(null, 0) < 0) _exit(126);
    // Closes every descriptor from 3 up, so none of the test process's files or sockets reach the
    // program.
    close_range(3, ~0U, 0);
    execv(args[0], args.data());
    // 127 tells a failed exec apart from the 126 of failed setup.
    _exit(127);
}

// The exit status of a finished program, or -1 while it runs.
int Finished(pid_t pid, bool wait) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, wait ? 0 : WNOHANG);
    if (r == 0) return -1;
    // A waitpid error reads as 255, so callers treat the program as ended.
    if (r < 0) return 255;
    // Death by a signal reads as 128 plus the signal number.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// True once something listens on the socket; connect fails until cupsd has bound it.
bool Accepts(const std::string& socketPath) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The last byte stays zero from value-initialization, so the path is terminated; a longer path
    // would be cut.
    socketPath.copy(addr.sun_path, sizeof addr.sun_path - 1);
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    close(fd);
    return ok;
}

}  // namespace

CupsServer::CupsServer() {
    if (access(kCupsd, X_OK) != 0)
        throw std::runtime_error(std::string(kCupsd) +
                                 " is missing: tools/setup.sh installs the package cups");
    // A socket's path has room for about a hundred bytes.
    std::string base = std::filesystem::temp_directory_path().string();
    // The path adds "/geo-cups-XXXXXX/cups.sock", 26 characters, so a 60-character base gives 86,
    // inside sun_path.
    if (base.size() > 60) base = "/tmp";
    std::string pattern = base + "/geo-cups-XXXXXX";
    // mkdtemp writes the real name over XXXXXX in the buffer, so pattern holds it afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder under " + base);
    dir_ = pattern;
    socket_ = dir_ + "/cups.sock";
    for (const char* sub : {"spool", "tmp", "cache", "state"})
        std::filesystem::create_directory(dir_ + "/" + sub);

    WriteFile(dir_ + "/cups-files.conf",
              "ServerRoot " + dir_ + "\nRequestRoot " + dir_ + "/spool\nTempDir " + dir_ +
                  "/tmp\nCacheDir " + dir_ + "/cache\nStateDir " + dir_ + "/state\nAccessLog " +
                  dir_ + "/access_log\nErrorLog " + dir_ + "/error_log\nPageLog " + dir_ +
                  "/page_log\nPrintcap " + dir_ +
                  "/printcap\nSystemGroup root\n"
                  // The queue's device is a file, which CUPS allows only when told.
                  "FileDevice Yes\n");
    // Only the socket, no network port; nothing announced; anyone on the
    // socket may manage the queue (it is the test's own).
    WriteFile(dir_ + "/cupsd.conf", "Listen " + socket_ +
                                        "\nLogLevel debug\nBrowsing No\nDefaultShared No\n"
                                        "WebInterface No\n"
                                        "<Location />\n  Order allow,deny\n  Allow all\n"
                                        "</Location>\n"
                                        "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                        "  </Limit>\n</Policy>\n");
    WriteFile(dir_ + "/passthrough.ppd", kPassThroughPpd);

    // -f keeps cupsd in the foreground, so pid_ is the server itself for Stop and Finished. -c and
    // -s name the two config files.
    pid_ = Spawn({kCupsd, "-f", "-c", dir_ + "/cupsd.conf", "-s", dir_ + "/cups-files.conf"},
                 dir_ + "/cupsd.out", true);
    if (pid_ < 0) Fail("cannot start cupsd");
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (!Accepts(socket_)) {
        // If cupsd exits before its socket opens, pid_ is cleared first, so Fail's Stop does not
        // signal a reaped process.
        if (int status = Finished(pid_, false); status >= 0) {
            pid_ = -1;
            Fail("cupsd ended with status " + std::to_string(status) + ":\n" +
                 ReadFile(dir_ + "/cupsd.out"));
        }
        if (Clock::now() > deadline) Fail("cupsd did not open its socket within 30 seconds");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The constructor has not finished, so the destructor will not run. Fail stops the server and
    // removes the folder before the error leaves.
    try {
        ResetQueue();
    } catch (const std::runtime_error& e) {
        Fail(e.what());
    }
}

CupsServer::~CupsServer() {
    Stop();
    std::error_code ec;
    // The error_code form keeps the destructor from throwing.
    std::filesystem::remove_all(dir_, ec);
}

void CupsServer::Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    // Polls every 10 ms for up to 10 seconds, then sends SIGKILL and waits to reap the process.
    while (Finished(pid_, false) < 0) {
        if (Clock::now() > deadline) {
            kill(pid_, SIGKILL);
            Finished(pid_, true);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = -1;
}

void CupsServer::Fail(const std::string& why) {
    // The log tail is read before remove_all, because the log lives in that folder.
    const std::string message = "private CUPS server: " + why + "\n" + LogTail();
    Stop();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    throw std::runtime_error(message);
}

std::string CupsServer::LogTail() const {
    const std::string log = ReadFile(dir_ + "/error_log");
    // Keeps the last 4000 characters, marked with a leading "...".
    return log.size() > 4000 ? "..." + log.substr(log.size() - 4000) : log;
}

void CupsServer::Admin(const std::string& command, const std::vector<std::string>& args) {
    // Runs the tool from /usr/sbin against this server's socket; admin.out is overwritten on each
    // call and included in the error on a non-zero status.
    std::vector<std::string> argv = {"/usr/sbin/" + command, "-h", socket_};
    argv.insert(argv.end(), args.begin(), args.end());
    const std::string log = dir_ + "/admin.out";
    const pid_t pid = Spawn(argv, log, false);
    // A failed fork counts as status 255.
    const int status = pid < 0 ? 255 : Finished(pid, true);
    if (status != 0)
        throw std::runtime_error(command + " ended with status " + std::to_string(status) + ": " +
                                 ReadFile(log));
}

void CupsServer::ResetQueue() {
    // -E enables the queue to accept jobs, -v sends them to OutputFile through the file device,
    // and -P gives it the pass-through driver.
    Admin("lpadmin",
          {"-p", kQueue, "-E", "-v", "file://" + OutputFile(), "-P", dir_ + "/passthrough.ppd"});
    Admin("lpadmin", {"-d", kQueue});
    std::error_code ec;
    // Output left by earlier jobs is deleted so callers see only new output; a missing file is
    // ignored.
    std::filesystem::remove(OutputFile(), ec);
}

CupsServer::Jobs CupsServer::WaitForJobs(double seconds) const {
    http_t* http = httpConnect2(socket_.c_str(), 0, nullptr, AF_LOCAL, HTTP_ENCRYPTION_IF_REQUESTED,
                                1, 30000, nullptr);
    if (!http) throw std::runtime_error("cannot reach the private CUPS server");
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        cups_job_t* list = nullptr;
        // CUPS_WHICHJOBS_ALL includes ended jobs, so completed ones are counted as well.
        const int n = cupsGetJobs2(http, &list, kQueue, 0, CUPS_WHICHJOBS_ALL);
        if (n < 0) {
            httpClose(http);
            throw std::runtime_error(std::string("cannot list the print jobs: ") +
                                     cupsLastErrorString() + "\n" + LogTail());
        }
        Jobs jobs;
        int unfinished = 0;
        for (int i = 0; i < n; ++i) {
            if (list[i].state == IPP_JSTATE_COMPLETED)
                ++jobs.completed;
            else
                ++jobs.other;
            // Pending, held and processing come before stopped in IPP's job states, so a stopped
            // job counts as ended here.
            if (list[i].state <= IPP_JSTATE_PROCESSING) ++unfinished;
        }
        cupsFreeJobs(n, list);
        // With no jobs at all, this returns on the first pass.
        if (unfinished == 0) {
            httpClose(http);
            return jobs;
        }
        // The connection is closed before throwing, just as on the other exits.
        if (Clock::now() > deadline) {
            httpClose(http);
            throw std::runtime_error("a print job is still unfinished after " +
                                     std::to_string(seconds) + " seconds\n" + LogTail());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace rectest
