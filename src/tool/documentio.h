// The tool's way in and out: the data file read into the document, and
// output files written whole or not at all.
#pragma once

#include "document/datastore.h"

#include <cstdio>
#include <functional>
#include <string>

// 1 when name is a regular file or nothing; otherwise 0 after saying what
// it is (a pipe, a device, a folder), which is never read or written.
int readablefile(const std::string& name);

// Locks the data file that a verb reads and then writes back, so that no
// other writer comes between; 0 after reporting that another one kept it.
int lockdocument(const std::string& file);

// Reads the data file into a document of its own tile size (16 x 16, or
// 8 x 8 with eight, when it has no tiles section), every item taken. 1, or 0
// after reporting why on the error output.
int opendocument(const std::string& file, int eight, datafilehead& head);

// Whether two output names lead to one file (through links, or as names of
// one file), whatever exists of it yet.
bool sameoutput(const std::string& first, const std::string& second);

// Writes name through write into a replacement that takes its place only
// when everything was written. 1, or 0 after reporting why. An output that
// is the data file read (the same file by device and inode) is refused.
int writeoutput(const std::string& name, const std::function<int(std::FILE*)>& write);

// The same for a new file, which is never put in place of an existing one
// (nor of one another program creates meanwhile).
int writenewoutput(const std::string& name, const std::function<int(std::FILE*)>& write);

// The same for the document file writers, which give the report on failure.
int writedocumentoutput(const std::string& name, const std::function<const char*()>& write);

// The same for the data file itself, written back after it was read.
int writedocumentback(const std::string& name, const std::function<const char*()>& write);
