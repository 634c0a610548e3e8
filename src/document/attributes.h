// A file's extended attributes, its access ACL among them
// (system.posix_acl_access), carried over to the file that replaces it.
#pragma once

// Gives the open file to every extended attribute of the open file from,
// and takes away an access ACL that from does not have (one inherited from
// the folder's default ACL). 1 when to now has exactly from's attributes.
int copyattributes(int from, int to);
