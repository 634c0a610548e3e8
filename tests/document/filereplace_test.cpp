// Save and Export over every kind of file a user may name: what the user is
// told, the operation's result, and the file afterwards (its bytes, inode,
// links, mode, owner and group). Each operation runs in a child process, so
// that a file-size limit or an unprivileged user stays with that one case.
#include "document/datafile.h"
#include "document/document.h"
#include "document/export.h"
#include "support/documentfiles.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr uid_t NOBODY = 65534;
constexpr gid_t NOGROUP = 65534;
constexpr uid_t ROOT = 0;
constexpr unsigned CHILDSECONDS = 20;

// Where the operation's name leads before it runs.
enum class situation {
    ownfile,          // the user's own file, mode 0640
    nofile,           // nothing of that name yet
    writeprotected,   // the user's own file, mode 0444, in the user's folder
    readonlyfolder,   // the user's writable file in a folder that takes no new file
    hardlinked,       // a file with a second name
    othersfile,       // a file of nobody:nogroup, mode 0640
    otherswritable,   // a file of root, mode 0666, in a folder anyone may write
    folder,           // the name is a folder
    fulldevice,       // the file on a device with no room left
    fulldevicelinked, // the same, with a second name
    missingfolder,    // the name's folder does not exist
    devicelink,       // a symbolic link to /dev/full
    filelink,         // a symbolic link to a file beside it
    emptyname,
    danglinglink,     // a symbolic link to a file not there yet, in a folder that is
    danglingnofolder, // a symbolic link into a folder that does not exist
    fifo,             // a named pipe that no one writes or reads
    zerodevice,       // the name is /dev/zero
    lockedfile,       // the user's own file, locked by another writer throughout
};

// What the file holds afterwards.
enum class contents {
    old,     // the bytes it had
    fresh,   // what the operation writes into a new file
    absent,  // no file
    folder,  // still the folder
    device,  // still the link to the device
    special, // still the pipe or the device it was
};

enum class identity { same, replaced, any };

struct replacecase {
    const char* name;
    situation where;
    bool asnobody;    // the operation runs as the unprivileged user
    bool large;       // 256 tiles in use: the sections overrun small limits
    rlim_t sizelimit; // RLIMIT_FSIZE of the operation, 0 for none
    bool yes;         // the answer to the overwrite question
    const char* savemessage;
    const char* exportmessage;
    int result;
    contents bytes;
    identity inode;
    nlink_t links;
    mode_t mode;
    uid_t owner;
    gid_t group;
};

constexpr const char* openfailed = "File open failed";

// clang-format off
const replacecase cases[] = {
    // name                              situation                    nobody large limit yes  save message           export message            result bytes            inode               links mode  owner   group
    {"ReplacesAnOwnFileKeepingItsMode",  situation::ownfile,          false, false, 0,    true,  "save completed",       "export completed",        1, contents::fresh,  identity::replaced, 1, 0640, ROOT,   ROOT},
    {"CreatesANewFile",                  situation::nofile,           false, false, 0,    true,  "save completed",       "export completed",        1, contents::fresh,  identity::any,      1, 0644, ROOT,   ROOT},
    {"RefusesAWriteProtectedFile",       situation::writeprotected,   true,  false, 0,    true,  openfailed,             openfailed,                0, contents::old,    identity::same,     1, 0444, NOBODY, NOGROUP},
    {"WritesInPlaceInAReadOnlyFolder",   situation::readonlyfolder,   true,  false, 0,    true,  "save completed",       "export completed",        1, contents::fresh,  identity::same,     1, 0644, NOBODY, NOGROUP},
    {"KeepsBothHardLinks",               situation::hardlinked,       false, false, 0,    true,  "save completed",       "export completed",        1, contents::fresh,  identity::same,     2, 0644, ROOT,   ROOT},
    {"KeepsTheOwnerOfAnotherUsersFile",  situation::othersfile,       false, false, 0,    true,  "save completed",       "export completed",        1, contents::fresh,  identity::replaced, 1, 0640, NOBODY, NOGROUP},
    {"WritesAnotherUsersFileInPlace",    situation::otherswritable,   true,  false, 0,    true,  "save completed",       "export completed",        1, contents::fresh,  identity::same,     1, 0666, ROOT,   ROOT},
    {"AFolderIsNoFileAndIsNotAskedAbout",situation::folder,           false, false, 0,    false, openfailed,             openfailed,                0, contents::folder, identity::same,     0, 0,    ROOT,   ROOT},
    {"AFullDeviceKeepsTheOldFile",       situation::fulldevice,       false, true,  0,    true,  "No space left on device", "No space left on device", 0, contents::old,    identity::same,     1, 0644, ROOT,   ROOT},
    {"AFullDevicePutsBackALinkedFile",   situation::fulldevicelinked, false, true,  0,    true,  "No space left on device", "No space left on device", 0, contents::old,    identity::same,     2, 0644, ROOT,   ROOT},
    {"ASizeLimitInTheTiles",             situation::ownfile,          false, true,  8192, true,  "File too large",       "File too large",          0, contents::old,    identity::same,     1, 0640, ROOT,   ROOT},
    {"ASizeLimitWhenTheRestIsFlushed",   situation::ownfile,          false, false, 1000, true,  "File too large",       "File too large",          0, contents::old,    identity::same,     1, 0640, ROOT,   ROOT},
    {"ASizeLimitPutsBackALinkedFile",    situation::hardlinked,       false, true,  8192, true,  "File too large",       "File too large",          0, contents::old,    identity::same,     2, 0644, ROOT,   ROOT},
    {"ANameInAMissingFolder",            situation::missingfolder,    false, false, 0,    true,  openfailed,             openfailed,                0, contents::absent, identity::any,      0, 0,    ROOT,   ROOT},
    {"DecliningKeepsTheFile",            situation::ownfile,          false, false, 0,    false, "No file written",      "No file written",         0, contents::old,    identity::same,     1, 0640, ROOT,   ROOT},
    {"AFullDeviceThroughALink",          situation::devicelink,       false, true,  0,    true,  openfailed,             openfailed,                0, contents::device, identity::any,      0, 0,    ROOT,   ROOT},
    {"AFullDeviceThroughALinkAtTheEnd",  situation::devicelink,       false, false, 0,    true,  openfailed,             openfailed,                0, contents::device, identity::any,      0, 0,    ROOT,   ROOT},
    {"ALinkReplacesTheFileItLeadsTo",    situation::filelink,         false, false, 0,    true,  "save completed",       "export completed",        1, contents::fresh,  identity::replaced, 1, 0644, ROOT,   ROOT},
    {"AnEmptyName",                      situation::emptyname,        false, false, 0,    true,  openfailed,             openfailed,                0, contents::absent, identity::any,      0, 0,    ROOT,   ROOT},
    {"ADanglingLinkCreatesItsTarget",    situation::danglinglink,     false, false, 0,    true,  "save completed",       "export completed",        1, contents::fresh,  identity::any,      1, 0644, ROOT,   ROOT},
    {"ADanglingLinkIntoNoFolder",        situation::danglingnofolder, false, false, 0,    true,  openfailed,             openfailed,                0, contents::absent, identity::any,      0, 0,    ROOT,   ROOT},
    {"APipeIsNoFile",                    situation::fifo,             false, false, 0,    true,  openfailed,             openfailed,                0, contents::special,identity::any,      0, 0,    ROOT,   ROOT},
    {"TheZeroDeviceIsNoFile",            situation::zerodevice,       false, false, 0,    true,  openfailed,             openfailed,                0, contents::special,identity::any,      0, 0,    ROOT,   ROOT},
    {"AFileAnotherWriterHoldsIsKept",    situation::lockedfile,       false, false, 0,    true,  "File in use by another program", "File in use by another program", 0, contents::old, identity::same, 1, 0640, ROOT, ROOT},
};
// clang-format on

struct operation {
    const char* name;
    int (*run)(const char* name);
    const char* replacecase::*message;
};

const operation operations[] = {
    {"Save", savefile, &replacecase::savemessage},
    {"Export", exportfile, &replacecase::exportmessage},
};

void PrintTo(const operation* op, std::ostream* out) {
    *out << op->name;
}
void PrintTo(const replacecase* c, std::ostream* out) {
    *out << c->name;
}

bytes oldcontent() {
    bytes b;
    append(b, "the file that was there before");
    return b;
}

// The names a case works with: what the operation is given, the file that
// it changes, and a second name of that file.
struct paths {
    std::string name;
    fs::path file;
    fs::path second;
};

void owned(const fs::path& path, uid_t owner, gid_t group, mode_t mode) {
    ASSERT_EQ(::chown(path.c_str(), owner, group), 0) << path;
    ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
}

// A small device of its own, filled up; unmounted when the test ends. The
// mount lives in this test process's own mount namespace.
struct fulldevice {
    fs::path at;
    bool mounted = false;

    explicit fulldevice(const fs::path& where) : at(where) {
        fs::create_directory(at);
        mounted = ::unshare(CLONE_NEWNS) == 0 &&
                  ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                  ::mount("tmpfs", at.c_str(), "tmpfs", 0, "size=16k,mode=0755") == 0;
    }
    void fill() const {
        int fd = ::open((at / "filler").c_str(), O_WRONLY | O_CREAT, 0644);
        char block[4096] = {};
        while (::write(fd, block, sizeof block) > 0) {
        }
        ::close(fd);
    }
    ~fulldevice() {
        if (mounted) ::umount(at.c_str());
    }
};

paths prepare(situation where, const fs::path& folder, std::unique_ptr<fulldevice>& device) {
    paths p;
    fs::path sub = folder / "files";
    fs::create_directory(sub);
    p.file = sub / "tiles.dat";
    p.name = p.file.string();
    switch (where) {
    case situation::ownfile:
        writebytes(p.file, oldcontent());
        owned(p.file, ROOT, ROOT, 0640);
        break;
    case situation::nofile:
        break;
    case situation::writeprotected:
        owned(sub, NOBODY, NOGROUP, 0755);
        writebytes(p.file, oldcontent());
        owned(p.file, NOBODY, NOGROUP, 0444);
        break;
    case situation::readonlyfolder:
        writebytes(p.file, oldcontent());
        owned(p.file, NOBODY, NOGROUP, 0644);
        owned(sub, NOBODY, NOGROUP, 0555);
        break;
    case situation::hardlinked:
        writebytes(p.file, oldcontent());
        owned(p.file, ROOT, ROOT, 0644);
        p.second = sub / "other.dat";
        fs::create_hard_link(p.file, p.second);
        break;
    case situation::othersfile:
        writebytes(p.file, oldcontent());
        owned(p.file, NOBODY, NOGROUP, 0640);
        break;
    case situation::otherswritable:
        owned(sub, ROOT, ROOT, 0777);
        writebytes(p.file, oldcontent());
        owned(p.file, ROOT, ROOT, 0666);
        break;
    case situation::folder:
        fs::create_directory(p.file);
        break;
    case situation::fulldevice:
    case situation::fulldevicelinked:
        device = std::make_unique<fulldevice>(sub / "device");
        if (!device->mounted) return p;
        p.file = device->at / "tiles.dat";
        p.name = p.file.string();
        writebytes(p.file, oldcontent());
        owned(p.file, ROOT, ROOT, 0644);
        if (where == situation::fulldevicelinked) {
            p.second = device->at / "other.dat";
            fs::create_hard_link(p.file, p.second);
        }
        device->fill();
        break;
    case situation::missingfolder:
        p.file = sub / "nowhere" / "tiles.dat";
        p.name = p.file.string();
        break;
    case situation::devicelink:
        fs::create_symlink("/dev/full", p.file);
        break;
    case situation::filelink:
        p.file = sub / "real.dat";
        writebytes(p.file, oldcontent());
        owned(p.file, ROOT, ROOT, 0644);
        fs::create_symlink("real.dat", sub / "tiles.dat");
        break;
    case situation::emptyname:
        p.name.clear();
        break;
    case situation::danglinglink:
    case situation::danglingnofolder:
        p.file = sub / (where == situation::danglinglink ? "real.dat" : "nowhere/real.dat");
        fs::create_symlink(fs::relative(p.file, sub), sub / "tiles.dat");
        p.second = sub / "tiles.dat"; // read through the link
        break;
    case situation::fifo:
        EXPECT_EQ(::mkfifo(p.file.c_str(), 0644), 0);
        break;
    case situation::zerodevice:
        p.file = "/dev/zero";
        p.name = p.file.string();
        break;
    case situation::lockedfile: {
        writebytes(p.file, oldcontent());
        owned(p.file, ROOT, ROOT, 0640);
        // Kept open, and so locked, for the rest of the test's process.
        const int other = ::open(p.file.c_str(), O_RDONLY);
        EXPECT_EQ(::flock(other, LOCK_EX), 0);
        break;
    }
    }
    return p;
}

// The unprivileged user, as setpriv --reuid --regid --clear-groups makes it.
bool becomenobody() {
    return ::setgroups(0, nullptr) == 0 && ::setresgid(NOGROUP, NOGROUP, NOGROUP) == 0 &&
           ::setresuid(NOBODY, NOBODY, NOBODY) == 0;
}

struct opresult {
    int result = -1;
    std::string message;
    std::string failure; // what went wrong in the child, if anything
};

// Runs the operation on name in a child process with the case's limit,
// user and answer; its result and the message line.
opresult runinchild(const replacecase& c, const operation& op, const std::string& name) {
    int fds[2];
    opresult outcome;
    if (::pipe(fds) != 0) {
        outcome.failure = "no pipe";
        return outcome;
    }
    std::fflush(nullptr);
    pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        std::string report;
        // A child that hangs ends, and the case fails, rather than the test hanging.
        ::alarm(CHILDSECONDS);
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{c.sizelimit, c.sizelimit};
        if (c.sizelimit != 0 && ::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            report = "!no size limit";
        } else if (c.asnobody && !becomenobody()) {
            report = "!cannot become nobody";
        } else {
            auto user = overwriteanswer(c.yes);
            int result = op.run(name.c_str());
            report = std::to_string(result) + " " + currentmessage();
        }
        ssize_t ignored = ::write(fds[1], report.data(), report.size());
        (void)ignored;
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string report;
    char chunk[256];
    for (ssize_t got; (got = ::read(fds[0], chunk, sizeof chunk)) > 0;)
        report.append(chunk, static_cast<std::size_t>(got));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (report.empty() || report[0] == '!') {
        outcome.failure = report.empty() ? "the child ended without a report" : report.substr(1);
        return outcome;
    }
    std::size_t space = report.find(' ');
    outcome.result = std::stoi(report.substr(0, space));
    outcome.message = report.substr(space + 1);
    return outcome;
}

bool temporaryleft(const fs::path& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().filename().string().front() == '.') return true;
    return false;
}

} // namespace

class FileReplace
    : public testing::TestWithParam<std::tuple<const operation*, const replacecase*>> {};

TEST_P(FileReplace, TheUserIsToldAndTheFileIsAsExpected) {
    const operation& op = *std::get<0>(GetParam());
    const replacecase& c = *std::get<1>(GetParam());
    if (::geteuid() != 0) GTEST_SKIP() << "the cases set owners and users: run as root";
    ::umask(022);
    startdocument(16);
    if (c.large)
        for (int t = 0; t < 256; ++t)
            filltile(t, 1);
    fs::path folder = testfolder();
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);

    std::unique_ptr<fulldevice> device;
    paths p;
    ASSERT_NO_FATAL_FAILURE(p = prepare(c.where, folder, device));
    if (device && !device->mounted) GTEST_SKIP() << "no small device can be mounted here";
    struct stat before {};
    ::lstat(p.file.c_str(), &before);

    opresult got = runinchild(c, op, p.name);
    ASSERT_TRUE(got.failure.empty()) << got.failure;
    EXPECT_EQ(got.message, c.*op.message);
    EXPECT_EQ(got.result, c.result);

    struct stat after {};
    const bool exists = ::lstat(p.file.c_str(), &after) == 0;
    switch (c.bytes) {
    case contents::old:
        ASSERT_TRUE(exists);
        EXPECT_TRUE(samebytes(readbytes(p.file), oldcontent()));
        break;
    case contents::fresh: {
        ASSERT_TRUE(exists);
        fs::path reference = testfolder() / "reference";
        ASSERT_EQ(op.run(reference.c_str()), 1);
        EXPECT_TRUE(samebytes(readbytes(p.file), readbytes(reference)));
        break;
    }
    case contents::absent:
        EXPECT_FALSE(exists);
        break;
    case contents::folder:
        EXPECT_TRUE(exists && S_ISDIR(after.st_mode));
        break;
    case contents::device:
        EXPECT_TRUE(exists && S_ISLNK(after.st_mode));
        EXPECT_EQ(fs::read_symlink(p.file), "/dev/full");
        break;
    case contents::special:
        EXPECT_TRUE(exists && (after.st_mode & S_IFMT) == (before.st_mode & S_IFMT));
        EXPECT_FALSE(temporaryleft(folder / "files"));
        break;
    }
    if (c.bytes == contents::old || c.bytes == contents::fresh) {
        if (c.inode == identity::same)
            EXPECT_EQ(after.st_ino, before.st_ino) << "the same file";
        else if (c.inode == identity::replaced)
            EXPECT_NE(after.st_ino, before.st_ino) << "a new file";
        EXPECT_EQ(after.st_nlink, c.links);
        EXPECT_EQ(after.st_mode & 07777, c.mode);
        EXPECT_EQ(after.st_uid, c.owner);
        EXPECT_EQ(after.st_gid, c.group);
        if (!p.second.empty()) EXPECT_TRUE(samebytes(readbytes(p.second), readbytes(p.file)));
        EXPECT_FALSE(temporaryleft(p.file.parent_path())) << "a temporary file was left";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FileReplace,
                         testing::Combine(testing::Values(&operations[0], &operations[1]),
                                          testing::ValuesIn([] {
                                              std::vector<const replacecase*> all;
                                              for (const replacecase& c : cases)
                                                  all.push_back(&c);
                                              return all;
                                          }())),
                         [](const auto& param) {
                             return std::string(std::get<0>(param.param)->name) +
                                    std::get<1>(param.param)->name;
                         });
