// Files and folders of the program folder.
//
// The program folder is two layers: the installed data folder (read-only)
// under the user's writable folder. Reads look in the user layer first, then
// the data layer; writes, deletes and new folders go to the user layer;
// listings merge both. The data folder's "disc" sub-folder is drive D:; no
// other drive letter exists.
//
// Paths use backslashes (forward slashes are accepted too). A relative path,
// or one starting with a backslash, is taken against the program folder.
// Names are looked up ignoring case; new files keep the spelling given.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace plat {

// Sets the two layers. Without a call, the user folder is $VARDEK_HOME, else
// $XDG_DATA_HOME/vardek, else ~/.local/share/vardek; the data folder is
// $VARDEK_DATA, else the "data" folder beside or above the executable.
void SetFolders(const std::string& dataFolder, const std::string& userFolder);
const std::string& DataFolder();
const std::string& UserFolder();

// The program path as the game sees it ("\\Vardek.exe": its folder is the
// program folder "\\").
std::string ProgramPath();

// Host path of an existing file or folder (user layer first), or "".
std::string FindHostPath(const std::string& path);
// Host path where a write goes (user layer; existing names are matched
// ignoring case, missing parts keep the given spelling). "" for a path
// that cannot be written (a drive letter, a path leaving the folder).
std::string WriteHostPath(const std::string& path);

// C stdio file, binary mode. Modes with 'w', 'a' or '+' write to the user
// layer; "r+b" first copies a data-layer file up. Null on failure.
std::FILE* OpenFile(const std::string& path, const char* mode);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
// True when anything at all stands under that name in either layer (a
// file, a folder, a file that cannot be read, a link, a device): a name
// that is taken, whether or not the game could use what holds it.
bool NameTaken(const std::string& path);
bool RemoveFile(const std::string& path);            // user layer only
bool MakeFolder(const std::string& path);            // parent must exist
bool RemoveFolder(const std::string& path);          // must be empty
bool RenameFile(const std::string& from, const std::string& to);   // replaces `to`
bool CopyFile(const std::string& from, const std::string& to);
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out);
// Writes through a temporary file renamed over the old one, so a failed
// write leaves the previous file as it was. A new file gets the usual
// mode (0666 less the process's umask); a replaced one keeps its mode,
// readable and writable by its owner so that the game can read it back.
bool WriteWholeFileSafely(const std::string& path, const std::vector<uint8_t>& data);
// Removes the temporary files that safe writes interrupted by a kill left
// behind, in the user folder and the folders right below it; returns how
// many went. Only while this process holds the instance lock: then no
// other write of the game can be under way.
int32_t RemoveStaleTemporaryFiles();
// Modification time in seconds since 1970, or -1.
int64_t FileTime(const std::string& path);

// Names (not paths) in a folder matching a pattern with * and ? (ignoring
// case), both layers merged, user layer spelling first, sorted ignoring case.
std::vector<std::string> ListFolder(const std::string& folder, const std::string& pattern,
                                    bool folders = false);

}  // namespace plat
