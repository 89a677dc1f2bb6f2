#pragma once
// The running processes by the file names of their executables, for counting the instances of
// this program.
#include <string>
#include <vector>

namespace lumadesk {

// Appends the executable file name (without its folder) of every process of the user `uid`
// listed under procRoot ("/proc"; tests give a folder of their own): the name of the file its
// "exe" link points to, or its "comm" name where the link cannot be read. Other users' processes
// are left out: their copies of the program are theirs to close. False when the folder cannot be
// listed.
bool ReadProcessNames(const std::string& procRoot, unsigned uid, std::vector<std::string>& names);

// The file name (without its folder) of the running executable.
std::string RunningExecutableName();

} // namespace lumadesk
