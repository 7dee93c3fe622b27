#pragma once
// The zip component the programs drive to pack files: it adds files to (or
// deletes entries from) an archive as a parameter record says, calls back the
// caller as it works, and returns the number of files processed. Archives are
// made by libzip in memory, then written as every file of the suite (a
// temporary file renamed over the archive, keeping its owner, group and
// permissions), so a failed or cancelled run leaves the archive as it was.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Callback actions.
inline constexpr int32_t ZipActionDebutFichier = 1; // Msg: the file's name
inline constexpr int32_t ZipActionProgression = 2;  // Size: more bytes done
inline constexpr int32_t ZipActionFinLot = 3;
inline constexpr int32_t ZipActionNombreFichiers = 5; // Size: files to do
inline constexpr int32_t ZipActionTotalOctets = 6;    // Size: bytes to do
inline constexpr int32_t ZipActionMotDePasse = 8;     // Msg: the file; answer in Msg, ErrorCode 1
inline constexpr int32_t ZipActionErreurCrc = 9;
inline constexpr int32_t ZipActionEcraser = 10;
inline constexpr int32_t ZipActionFichierFait = 11;

struct TZCallBackStruct {
    void* Handle = nullptr;
    void* Caller = nullptr;
    int32_t Version = 0;
    bool IsOperationZip = true;
    int32_t ActionCode = 0;
    int32_t ErrorCode = 0;
    int64_t Size = 0;
    std::string Msg;
};

// Returns -1 to stop the work, 0 to go on.
using ZFunctionPtr = std::function<int32_t(TZCallBackStruct&)>;

struct TZipFileData {
    std::string FileSpec; // a file, a folder, or a name pattern with * and ?
};

struct TZipParams {
    int32_t Version = 0;
    void* Caller = nullptr;
    ZFunctionPtr ZCallbackFunc;
    bool Quiet = false;
    int32_t Level = 0; // 0 stores, 1 to 9 deflate
    int32_t Seven = 0;
    bool DeleteEntries = false;
    bool Grow = false;
    bool Update = false;      // add new files, replace entries older than their file
    bool Freshen = false;     // only replace entries older than their file
    bool SystemFiles = false; // hidden files found by a pattern or a folder are taken too
    bool ForceDOS = false;
    bool Encrypt = false;
    bool Recurse = false;
    bool JunkDir = false;     // entries named by the file name alone
    bool NoDirEntries = false;
    std::string ZipPassword;
    std::string ZipFilename;
    std::string TempPath;
    std::string FileComment; // the archive comment, as bytes to store
    // The folder relative specs are taken from and entry names are relative to,
    // given here so that zipping never changes the process's current folder;
    // empty: the current folder.
    std::string DossierBase;
    std::vector<TZipFileData> FileData;

    // Set when the run fails: why, in French.
    std::string Erreur;
};

int32_t ZipDllExec(TZipParams& params);

} // namespace platform
