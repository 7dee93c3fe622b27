#pragma once
// TZip: prepares a zip archive, reads its directory with our own code, and drives
// the zip component (platform/ZipDll) to add files, answering its callbacks.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Erreurs.h"
#include "platform/StringList.h"
#include "platform/ZipDll.h"

class ZipException : public platform::Exception {
public:
    using platform::Exception::Exception;
};

#pragma pack(push, 1)
// The ZIP format's end-of-central-directory record (22 bytes, little-endian).
struct TEndOfCentralHeader {
    uint32_t HeaderSig = 0;
    uint16_t ThisDiskNo = 0;
    uint16_t CentralDiskNo = 0;
    uint16_t ThisDiskEntries = 0;
    uint16_t TotalEntries = 0;
    int32_t CentralSize = 0;
    int32_t CentralOffset = 0;
    uint16_t ZipCommentLen = 0;
};
// The ZIP format's central directory header (46 bytes, little-endian).
struct TCentralFileHeader {
    uint32_t HeaderSig = 0;
    uint8_t MadeByVersion = 0;
    uint8_t HostVersionNo = 0;
    uint16_t Version = 0;
    uint16_t Flag = 0;
    uint16_t CompressionMethod = 0;
    int32_t FileDate = 0;
    int32_t CRC32 = 0;
    int32_t CompressedSize = 0;
    int32_t UncompressedSize = 0;
    uint16_t FileNameLength = 0;
    uint16_t ExtraFieldLength = 0;
    uint16_t FileCommentLen = 0;
    uint16_t StartOnDisk = 0;
    uint16_t IntFileAttrib = 0;
    uint32_t ExtFileAttrib = 0;
    int32_t RelOffLocalHdr = 0;
};
#pragma pack(pop)
static_assert(sizeof(TEndOfCentralHeader) == 22);
static_assert(sizeof(TCentralFileHeader) == 46);

inline constexpr uint32_t SignatureFinCentral = 0x06054B50;
inline constexpr uint32_t SignatureCentral = 0x02014B50;

struct TFileInfo {
    TCentralFileHeader cfh;
    bool PasswordUsed = false;
    std::string Filename; // "/" turned into "\"
    std::string ExtraField;
    std::string FileComment;
};

struct TEOCHInfo {
    TEndOfCentralHeader Eoc;
    std::string ZipComment;
    int64_t EocOffset = -1;
};

// Add options.
enum TAddOption : uint32_t {
    aoFreshen = 1, aoUpdate = 2, aoRecursive = 4, aoWithFullPath = 8,
    aoFolderEntries = 16, aoZipTime = 32, aoHiddenFiles = 64, aoForceDOS = 128,
};
// Extract options.
enum TExtractOption : uint32_t { eoUpdate = 1, eoFreshen = 2, eoTest = 4, eoAskOverwrite = 8, eoWithPaths = 16 };

// What the progress window shows while files are added. Its cancel button calls
// TZip::Annuler. Each call may also let the program paint and take Esc.
class IProgressionZip {
public:
    virtual ~IProgressionZip() = default;
    virtual void Afficher() = 0;
    virtual void Texte(const std::string& texte) = 0;
    virtual void Maximum(int64_t total) = 0;
    virtual void Position(int64_t faits) = 0;
    virtual void Masquer() = 0;
    // Called at every call of the component: lets the program paint and take
    // the cancel button's click.
    virtual void TraiterMessages() {}
};

class TZip;

// Makes the progress window a TZip shows while it adds files and no
// Progression is set; the programs install theirs at start-up.
using FabriqueProgressionZip = std::function<std::unique_ptr<IProgressionZip>(TZip& zip)>;
void DefinirFabriqueProgressionZip(FabriqueProgressionZip fabrique);

class TZip {
public:
    TZip();
    ~TZip() = default;

    const std::string& Filename() const { return fFilename; }
    // Clears the archive state, creates an empty archive when the file is missing,
    // and reads its directory. Raises ZipException. An archive made to carry
    // a document names it as modele: a new archive takes its permissions and
    // group, which every later writing of the archive keeps.
    void SetFilename(const std::string& chemin, const std::string& modele = {});

    std::string Password;
    std::string TempPath;
    bool ShowProgressDialog = true;
    std::string AddPath; // folder relative file specs are taken from; cleared by Add
    uint32_t AddOptions = aoUpdate;
    uint32_t ExtractOptions = eoUpdate;
    platform::TStringList FileSpecList;
    IProgressionZip* Progression = nullptr;

    std::function<void(const std::string& nom)> OnZEDBeginFileEvent;
    std::function<void(int64_t faits, int64_t total)> OnZEDProgressEvent;
    std::function<void()> OnZEDEndBatchEvent;
    std::function<void()> OnContentsChanged;

    const std::vector<TFileInfo>& FileList() const { return fFileList; }
    const std::string& ZipComment() const { return fEocInfo.ZipComment; }
    int64_t EocOffset() const { return fEocInfo.EocOffset; }
    const TEOCHInfo& EocInfo() const { return fEocInfo; }
    int32_t TrueSfxSize() const { return fTrueSfxSize; }
    bool RequiresOemAnsiConversion() const { return fRequiresOemAnsiConversion; }
    bool Cancel() const { return fCancel; }
    // The progress window's cancel button.
    void Annuler() { fCancel = true; }

    // Reads the archive's directory. Raises ZipException.
    void LoadFileList();
    // Adds the files of FileSpecList; the number of files added.
    int32_t Add();
    // The component's last failure, in French (empty when none).
    const std::string& DerniereErreur() const { return fErreur; }

    std::string OemStrToAnsiStr(const std::string& texte) const;
    std::string AnsiStrToOemStr(const std::string& texte) const;

    // The answers to the component's calls.
    int32_t ZCallback(platform::TZCallBackStruct& cb);

private:
    int32_t DoAddDelete(bool ajouter);

    std::string DecoderTexte(const std::string& octets, bool utf8) const;

    std::string fFilename;
    bool fRequiresOemAnsiConversion = false;
    std::vector<TFileInfo> fFileList;
    TEOCHInfo fEocInfo;
    bool fCancel = false;
    int32_t fTrueSfxSize = 0;
    std::string fErreur;
    int64_t fTotalOctets = 0;
    int64_t fOctetsFaits = 0;
    int64_t fNombreFichiers = 0;
    int64_t fFichiersFaits = 0;
};
