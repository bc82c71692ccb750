// The user's home folder, for the files kept under it.
#pragma once

#include <string>

// $HOME when it is an absolute path, else the home in the password file,
// else empty.
std::string home_folder();
