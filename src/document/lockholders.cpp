/*
 * Tells whether the flocks on an open file are all held by processes that may not write it.
 * heldbyreadersonly finds the file's locks in the kernel's table by device and inode,
 * readcredentials takes each holder's ids and capabilities from its status file, and maywrite sets
 * them against the file's mode bits. A holder whose credentials cannot be read gives 0, as one
 * that may write does.
 */
#include "document/lockholders.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#if !defined(__EMSCRIPTEN__)
#include <sys/xattr.h>
#endif

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The capability that lets its holder write any file.
constexpr int CAPDACOVERRIDE = 1;

struct credentials {
    uid_t uid = 0; // the file-system user and group, which access checks use
    gid_t gid = 0;
    std::vector<gid_t> groups;
    unsigned long long capabilities = 0;
};

bool fieldline(const std::string& line, const char* name, std::istringstream& rest) {
    const std::size_t length = std::strlen(name);
    if (line.compare(0, length, name) != 0) return false;
    rest.str(line.substr(length));
    // str leaves the end and failure flags of an earlier read as they were, and with them set the
    // next read would fail.
    rest.clear();
    return true;
}

// The uid and gid lines give real, effective, saved and file-system ids.
[[maybe_unused]] bool readcredentials(long pid, credentials& who) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    if (!status) return false;
    std::string line;
    int found = 0;
    while (std::getline(status, line)) {
        std::istringstream rest;
        unsigned long ids[4] = {};
        if (fieldline(line, "Uid:", rest) && (rest >> ids[0] >> ids[1] >> ids[2] >> ids[3])) {
            who.uid = static_cast<uid_t>(ids[3]);
            found |= 1;
        } else if (fieldline(line, "Gid:", rest) &&
                   (rest >> ids[0] >> ids[1] >> ids[2] >> ids[3])) {
            who.gid = static_cast<gid_t>(ids[3]);
            found |= 2;
        } else if (fieldline(line, "Groups:", rest)) {
            unsigned long group = 0;
            while (rest >> group)
                who.groups.push_back(static_cast<gid_t>(group));
        } else if (fieldline(line, "CapEff:", rest) && (rest >> std::hex >> who.capabilities)) {
            found |= 4;
        }
    }
    // Uid, Gid and CapEff set the bits 1, 2 and 4, so 7 means that all three were read. Groups
    // sets none.
    return found == 7;
}

// The mode bits decide: the owner's, else the group's, else everyone's.
[[maybe_unused]] bool maywrite(const credentials& who, const struct stat& file) {
    // Effective capabilities of 0x2, shifted right by 1, leave the lowest bit set: such a holder
    // writes whatever the mode bits say.
    if (who.uid == 0 || (who.capabilities >> CAPDACOVERRIDE & 1) != 0) return true;
    // The first class that fits decides alone: an owner without the write bit is refused even when
    // the group has it.
    if (who.uid == file.st_uid) return (file.st_mode & S_IWUSR) != 0;
    bool member = who.gid == file.st_gid;
    for (const gid_t group : who.groups)
        member = member || group == file.st_gid;
    if (member) return (file.st_mode & S_IWGRP) != 0;
    return (file.st_mode & S_IWOTH) != 0;
}

} // namespace

int heldbyreadersonly(int fd) {
    struct stat file {};
    if (::fstat(fd, &file) != 0) return 0;
#if defined(__EMSCRIPTEN__)
    // The browser's files have no other holders to look at.
    return 0;
#else
    // Who an ACL lets write is not read here.
    if (::fgetxattr(fd, "system.posix_acl_access", nullptr, 0) > 0) return 0;
    std::ifstream table("/proc/locks");
    if (!table) return 0;
    std::string line;
    int holders = 0;
    while (std::getline(table, line)) {
        // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"; "->" marks a waiter.
        char kind[16] = {};
        char mode[16] = {};
        char access[16] = {};
        long pid = 0;
        unsigned major = 0;
        unsigned minor = 0;
        unsigned long inode = 0;
        if (line.find("->") != std::string::npos) continue;
        const char* text = std::strchr(line.c_str(), ':');
        // A width of 15 leaves the sixteenth byte for the terminating zero. The device numbers are
        // read as hexadecimal, the inode as decimal.
        if (text == nullptr || std::sscanf(text + 1, "%15s %15s %15s %ld %x:%x:%lu", kind, mode,
                                           access, &pid, &major, &minor, &inode) != 7)
            continue;
        if (std::strcmp(kind, "FLOCK") != 0 || inode != file.st_ino ||
            major != ::major(file.st_dev) || minor != ::minor(file.st_dev))
            continue;
        credentials who;
        // One holder that may write, or cannot be looked up, settles the answer, whatever the
        // others are.
        if (pid <= 0 || !readcredentials(pid, who) || maywrite(who, file)) return 0;
        ++holders;
    }
    return holders > 0 ? 1 : 0;
#endif
}
