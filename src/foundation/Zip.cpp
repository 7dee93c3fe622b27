/*
 * Opens or creates a zip archive, reads its central directory into a list of entries, and hands
 * the writing of files to the zip component. SetFilename resets the state and ends in
 * LoadFileList, which finds the end record, then walks the directory headers that precede it. Add
 * goes through DoAddDelete, which turns the public options into the component's parameters and
 * runs it; while it runs, the component calls back into ZCallback, which shares the cancel flag,
 * the byte counters and the progress window with it. After a run that changed something the
 * directory is read again, so the list in memory follows the file.
 */
#include "foundation/Zip.h"

#include "platform/BoiteMessage.h"
#include "platform/Codec1252.h"
#include "platform/CodecOem.h"
#include "platform/DossiersUtilisateur.h"
#include "platform/ProgrammeCourant.h"
#include "platform/StringList.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;
using platform::TZCallBackStruct;

namespace {

// The factory lives in a local static so that it is built on first use: a program may install one
// while other globals are still being initialised.
FabriqueProgressionZip& FabriqueProgression()
{
    static FabriqueProgressionZip fabrique;
    return fabrique;
}

constexpr int64_t TailleFinCentral = 22;
constexpr int64_t TailleCentral = 46;
constexpr int64_t FenetreRecherche = 65535;

// Built byte by byte, so the result depends neither on the machine's byte order nor on the
// alignment of p: the bytes 34 12 give 0x1234.
uint16_t Lire16(const unsigned char* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t Lire32(const unsigned char* p)
{
    // Each byte is widened before its shift; a top byte of 0x80 or more shifted by 24 as a signed
    // int would run into the sign bit.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// The caller guarantees 22 readable bytes at p. Nothing is checked here, not even the signature.
TEndOfCentralHeader LireFinCentral(const unsigned char* p)
{
    TEndOfCentralHeader e;
    e.HeaderSig = Lire32(p);
    e.ThisDiskNo = Lire16(p + 4);
    e.CentralDiskNo = Lire16(p + 6);
    e.ThisDiskEntries = Lire16(p + 8);
    e.TotalEntries = Lire16(p + 10);
    e.CentralSize = static_cast<int32_t>(Lire32(p + 12));
    e.CentralOffset = static_cast<int32_t>(Lire32(p + 16));
    e.ZipCommentLen = Lire16(p + 20);
    return e;
}

// Decodes the 46 fixed bytes only; the name, extra field and comment that follow have the lengths
// given at offsets 28, 30 and 32, and LoadFileList reads them.
TCentralFileHeader LireCentral(const unsigned char* p)
{
    TCentralFileHeader c;
    c.HeaderSig = Lire32(p);
    c.MadeByVersion = p[4];
    c.HostVersionNo = p[5];
    c.Version = Lire16(p + 6);
    c.Flag = Lire16(p + 8);
    c.CompressionMethod = Lire16(p + 10);
    c.FileDate = static_cast<int32_t>(Lire32(p + 12));
    c.CRC32 = static_cast<int32_t>(Lire32(p + 16));
    c.CompressedSize = static_cast<int32_t>(Lire32(p + 20));
    c.UncompressedSize = static_cast<int32_t>(Lire32(p + 24));
    c.FileNameLength = Lire16(p + 28);
    c.ExtraFieldLength = Lire16(p + 30);
    c.FileCommentLen = Lire16(p + 32);
    c.StartOnDisk = Lire16(p + 34);
    c.IntFileAttrib = Lire16(p + 36);
    c.ExtFileAttrib = Lire32(p + 38);
    c.RelOffLocalHdr = static_cast<int32_t>(Lire32(p + 42));
    return c;
}

// An empty archive: the end record alone, signature set and every count 0.
std::string ArchiveVide()
{
    std::string octets(TailleFinCentral, '\0');
    // These four bytes, read back by Lire32, give 0x06054B50, which is SignatureFinCentral, so
    // LoadFileList accepts the new file at its first try.
    octets[0] = 0x50;
    octets[1] = 0x4B;
    octets[2] = 0x05;
    octets[3] = 0x06;
    return octets;
}

std::string Remplacer(std::string modele, const std::string& valeur)
{
    // Only the first %s is replaced, and the inserted value is not searched again, so a file name
    // that itself holds %s comes out unchanged.
    auto pos = modele.find("%s");
    if (pos != std::string::npos)
        modele.replace(pos, 2, valeur);
    return modele;
}

// The archive's quoted path on a line of its own, after an error's text, so
// that the user knows which archive is at fault.
std::string Archive(const std::string& chemin)
{
    return "\n\"" + chemin + "\"";
}

// True only when all taille bytes were read; a length of 0 succeeds with an empty sortie, which
// lets absent names, extra fields and comments go through the same path as the others. After a
// short read sortie still has the full size, with zeros at its end.
bool LireA(std::ifstream& f, int64_t position, int64_t taille, std::string& sortie)
{
    sortie.assign(static_cast<size_t>(taille), '\0');
    // A previous read that met the end of the file leaves the stream in a failed state, in which
    // the next seek would fail as well.
    f.clear();
    f.seekg(position);
    if (!f)
        return false;
    f.read(sortie.data(), taille);
    return f.gcount() == taille;
}

std::string Titre()
{
    return platform::TitreApplication();
}

void Informer(const std::string& texte)
{
    platform::BoiteMessage().Afficher(Titre(), texte, platform::IconeMessage::Information,
                                      platform::BoutonsMessage::Ok);
}

} // namespace

void DefinirFabriqueProgressionZip(FabriqueProgressionZip fabrique)
{
    // An empty function is accepted and means no window: DoAddDelete tests the factory before
    // calling it.
    FabriqueProgression() = std::move(fabrique);
}

TZip::TZip()
{
    TempPath = platform::DossierTemporaire();
    if (TempPath.empty())
        TempPath = platform::DossierProgramme();
    // Sets the signature so that a TZip without a file already holds a well-formed, empty end
    // record.
    fEocInfo.Eoc.HeaderSig = SignatureFinCentral;
}

std::string TZip::OemStrToAnsiStr(const std::string& texte) const
{
    // The flag comes from the first entry of the archive last read; while it is false the text
    // passes through unchanged. The converted text is UTF-8.
    return fRequiresOemAnsiConversion ? platform::OemVersUtf8(texte) : texte;
}

std::string TZip::AnsiStrToOemStr(const std::string& texte) const
{
    return fRequiresOemAnsiConversion ? platform::Utf8VersOem(texte) : texte;
}

// Names flagged UTF-8 are; names from DOS and Windows are in the OEM page;
// anything else is taken as UTF-8 when it is, else as Windows-1252.
std::string TZip::DecoderTexte(const std::string& octets, bool utf8) const
{
    if (utf8)
        return octets;
    if (fRequiresOemAnsiConversion)
        return platform::OemVersUtf8(octets);
    if (platform::EstUtf8Valide(octets))
        return octets;
    return platform::Cp1252VersUtf8(octets);
}

void TZip::SetFilename(const std::string& chemin, const std::string& modele)
{
    // Everything drawn from the previous archive is dropped before any check. If a later step
    // throws, the object therefore holds the new name and no entry of the old archive, and
    // OnContentsChanged is not called.
    fFilename = chemin;
    Password.clear();
    fRequiresOemAnsiConversion = false;
    fFileList.clear();
    fEocInfo = TEOCHInfo{};
    fEocInfo.Eoc.HeaderSig = SignatureFinCentral;
    fTrueSfxSize = 0;
    if (!chemin.empty()) {
        std::error_code ec;
        // The path is made absolute first because a bare name such as "a.zip" has an empty parent
        // path; this way its folder is the current one.
        fs::path dossier = fs::absolute(chemin, ec).parent_path();
        if (ec || !fs::is_directory(dossier, ec))
            throw ZipException("Impossible de lire le lecteur spécifié !" + Archive(chemin));
        if (!fs::exists(chemin, ec)) {
            try {
                // The file is written as a complete empty archive, so LoadFileList below needs no
                // special case for a new one.
                platform::EcrireFichierAtomique(chemin, ArchiveVide(), modele);
            } catch (const platform::Exception&) {
                throw ZipException("Impossible de créer \n\"" + chemin + "\"");
            }
        }
        LoadFileList();
    }
    // Also reached with an empty path, which closes the archive: listeners then see an empty list.
    if (OnContentsChanged)
        OnContentsChanged();
}

void TZip::LoadFileList()
{
    fFileList.clear();
    if (fFilename.empty())
        return;
    const std::string invalide = Remplacer("\"%s\"\nn'est pas un fichier ZIP valide.", fFilename);
    std::ifstream f(fFilename, std::ios::binary);
    if (!f)
        throw ZipException(invalide);
    // The size is taken from the end position, since every search below counts backwards from the
    // end of the file.
    f.seekg(0, std::ios::end);
    const int64_t taille = f.tellg();

    // The end record: at the very end, or further back behind an archive comment.
    int64_t positionFin = -1;
    std::string bloc;
    if (taille >= TailleFinCentral && LireA(f, taille - TailleFinCentral, TailleFinCentral, bloc) &&
        Lire32(reinterpret_cast<const unsigned char*>(bloc.data())) == SignatureFinCentral) {
        positionFin = taille - TailleFinCentral;
    } else if (taille >= TailleFinCentral) {
        // The window is cut to the file's size, so that the start position taille - lu is never
        // negative.
        const int64_t lu = std::min(taille, FenetreRecherche);
        if (LireA(f, taille - lu, lu, bloc)) {
            const auto* p = reinterpret_cast<const unsigned char*>(bloc.data());
            // Starts at the last place where 22 bytes still fit and goes backwards, so the
            // signature nearest the end wins. In a file of 100 bytes with a comment of 10, i goes
            // from 78 down to 68, where the record stands.
            for (int64_t i = lu - TailleFinCentral; i >= 0; --i) {
                if (Lire32(p + i) == SignatureFinCentral) {
                    positionFin = taille - lu + i;
                    break;
                }
            }
        }
    }
    if (positionFin < 0)
        throw ZipException(invalide);

    LireA(f, positionFin, TailleFinCentral, bloc);
    const TEndOfCentralHeader fin = LireFinCentral(reinterpret_cast<const unsigned char*>(bloc.data()));
    // Bounds on what the record claims: disk numbers up to 1000 and a directory of at most 1024000
    // bytes. A size with its top bit set has become negative in the signed field, hence the test
    // below 0.
    if (fin.ThisDiskNo > 1000 || fin.CentralDiskNo > 1000 || fin.CentralSize > 1024000 || fin.CentralSize < 0)
        throw ZipException(invalide);
    fEocInfo.Eoc = fin;
    fEocInfo.EocOffset = positionFin;
    std::string commentaire;
    // Kept as raw bytes for now: the code page to decode it with is known only once the first
    // entry has been read.
    if (fin.ZipCommentLen > 0 && LireA(f, positionFin + TailleFinCentral, fin.ZipCommentLen, commentaire))
        fEocInfo.ZipComment = commentaire;
    else
        fEocInfo.ZipComment.clear();

    if (fin.TotalEntries != 0) {
        const bool multiDisque = fin.ThisDiskNo != 0 || fin.CentralDiskNo != 0;
        // On a single disk the start is counted back from the end record rather than taken from
        // CentralOffset, so bytes placed in front of the archive do not shift it.
        int64_t position = multiDisque ? fin.CentralOffset : positionFin - fin.CentralSize;
        int64_t plusPetitDecalage = INT64_MAX;
        // A multi-disk archive that has entries fails here without any being read, and takes the
        // same exception as a damaged directory.
        bool ok = !multiDisque && position >= 0;
        for (int i = 0; ok && i < fin.TotalEntries; ++i) {
            std::string tete;
            if (!LireA(f, position, TailleCentral, tete)) {
                ok = false;
                break;
            }
            TFileInfo info;
            info.cfh = LireCentral(reinterpret_cast<const unsigned char*>(tete.data()));
            if (info.cfh.HeaderSig != SignatureCentral) {
                ok = false;
                break;
            }
            // The first entry alone decides the conversion for the whole archive, and it must do
            // so before its own name is decoded below.
            if (i == 0) {
                const uint8_t hote = info.cfh.HostVersionNo;
                fRequiresOemAnsiConversion =
                    hote == 0 || hote == 6 || (hote == 11 && info.cfh.MadeByVersion == 50);
            }
            // From here position stands just past the fixed header, where the name, the extra
            // field and the comment follow one another in that order.
            position += TailleCentral;
            std::string nom, extra, comm;
            ok = LireA(f, position, info.cfh.FileNameLength, nom) &&
                 LireA(f, position + info.cfh.FileNameLength, info.cfh.ExtraFieldLength, extra) &&
                 LireA(f, position + info.cfh.FileNameLength + info.cfh.ExtraFieldLength,
                       info.cfh.FileCommentLen, comm);
            if (!ok)
                break;
            position += info.cfh.FileNameLength + info.cfh.ExtraFieldLength + info.cfh.FileCommentLen;
            // Bit 11 of the flags marks the name and comment as UTF-8; bit 0 marks the entry as
            // encrypted.
            const bool utf8 = (info.cfh.Flag & 0x0800) != 0;
            info.PasswordUsed = (info.cfh.Flag & 1) != 0;
            info.Filename = DecoderTexte(nom, utf8);
            std::replace(info.Filename.begin(), info.Filename.end(), '/', '\\');
            info.ExtraField = extra;
            info.FileComment = DecoderTexte(comm, utf8);
            // The offset is stored in a signed field; going back through unsigned keeps one beyond
            // 2 GiB from becoming a negative minimum.
            plusPetitDecalage = std::min<int64_t>(plusPetitDecalage, static_cast<uint32_t>(info.cfh.RelOffLocalHdr));
            fFileList.push_back(std::move(info));
        }
        // A directory is taken whole or not at all: the entries already read are thrown away with
        // the bad one.
        if (!ok) {
            fFileList.clear();
            throw ZipException("Erreur de lecture 'CentralFileHeader'!" + Archive(fFilename));
        }
        // Bytes in front of the archive proper (a self-extracting stub).
        if (plusPetitDecalage >= taille)
            fTrueSfxSize = 0;
        else
            fTrueSfxSize = static_cast<int32_t>(positionFin + plusPetitDecalage - fin.CentralSize -
                                                static_cast<uint32_t>(fin.CentralOffset));
    }
    // Done last because DecoderTexte relies on the flag set by the first entry.
    fEocInfo.ZipComment = DecoderTexte(fEocInfo.ZipComment, false);
}

int32_t TZip::Add()
{
    // AddPath serves one call only, and is cleared even when DoAddDelete refuses to run, so it
    // cannot apply to a later batch.
    int32_t n = DoAddDelete(true);
    AddPath.clear();
    return n;
}

int32_t TZip::DoAddDelete(bool ajouter)
{
    fErreur.clear();
    // These refusals show a message and return 0 rather than throw; FileSpecList is left as it
    // was.
    if (fFilename.empty()) {
        Informer("Un fichier ZIP doit être ouvert ou créé avant\n"
                 "d'ajouter, de suppriemr ou d'extraire des fichiers.");
        return 0;
    }
    if (FileSpecList.Count() == 0) {
        Informer("Aucun fichier sélectionnés.");
        return 0;
    }
    if (fEocInfo.Eoc.ThisDiskNo != 0) {
        Informer("Impossible d'ajouter, de supprimer ou d'extraire depuis un fichier ZIP multi disque...\n"
                 "Copier ce fichier ZIp sur un disque dur et réessayer.");
        return 0;
    }

    // A cancel from an earlier run would otherwise make ZCallback answer -1 at its first call.
    fCancel = false;
    platform::TZipParams p;
    p.Version = 160;
    p.Caller = this;
    p.ZCallbackFunc = [this](TZCallBackStruct& cb) { return ZCallback(cb); };
    p.Quiet = true;
    p.Level = 9;
    p.Seven = 7;
    if (!ajouter) {
        p.DeleteEntries = true;
    } else {
        p.Grow = true;
        // Update wins over Freshen when both are set. With the default options, aoUpdate alone,
        // Update is on, JunkDir is on since neither recursion nor full paths are asked for, and
        // NoDirEntries is on.
        if (AddOptions & aoUpdate)
            p.Update = true;
        else
            p.Freshen = (AddOptions & aoFreshen) != 0;
        p.SystemFiles = (AddOptions & aoHiddenFiles) != 0;
        p.ForceDOS = (AddOptions & aoForceDOS) != 0;
        if (!Password.empty()) {
            p.Encrypt = true;
            p.ZipPassword = Password;
        }
        p.Recurse = (AddOptions & aoRecursive) != 0;
        p.JunkDir = !(AddOptions & aoRecursive) && !(AddOptions & aoWithFullPath);
        p.NoDirEntries = !(AddOptions & aoFolderEntries);
        if (platform::DossierExiste(AddPath))
            p.DossierBase = AddPath;
    }
    p.ZipFilename = fFilename;
    p.TempPath = TempPath;
    // The comment is held as UTF-8, so it goes back to the archive's own code page before the
    // component gets it.
    if (!fEocInfo.ZipComment.empty())
        p.FileComment = AnsiStrToOemStr(fEocInfo.ZipComment);
    for (int i = 0; i < FileSpecList.Count(); ++i)
        p.FileData.push_back({FileSpecList[i]});

    // The progress window lives for this call only, as the component's run.
    std::unique_ptr<IProgressionZip> fenetre;
    // A window is made only when the caller has not set Progression itself, and this function owns
    // it.
    if (ajouter && ShowProgressDialog && !Progression && FabriqueProgression())
        fenetre = FabriqueProgression()(*this);
    IProgressionZip* const avant = Progression;
    if (fenetre)
        Progression = fenetre.get();
    // Governs showing and hiding only. ZCallback tests Progression alone, so a Progression set by
    // the caller gets its texts and positions even when ShowProgressDialog is false.
    const bool progression = ajouter && ShowProgressDialog && Progression;
    if (progression) {
        Progression->Texte("Patienter ...");
        Progression->Afficher();
    }
    const int32_t resultat = platform::ZipDllExec(p);
    if (progression)
        Progression->Masquer();
    // Restored before the window is destroyed, so that Progression never points to a window that
    // is gone.
    Progression = avant;
    fenetre.reset();
    fErreur = p.Erreur;

    // The specs are used up whatever the result; a caller that wants to try again must fill the
    // list again.
    FileSpecList.Clear();
    if (resultat > 0) {
        LoadFileList();
        if (OnContentsChanged)
            OnContentsChanged();
    }
    return resultat;
}

int32_t TZip::ZCallback(TZCallBackStruct& cb)
{
    // Comes before the test of fCancel: handling the messages may run the cancel button, and the
    // click then counts in this same call.
    if (Progression)
        Progression->TraiterMessages();
    if (fCancel)
        return -1;
    using platform::BoutonsMessage;
    using platform::IconeMessage;
    using platform::ReponseMessage;
    switch (cb.ActionCode) {
    case platform::ZipActionDebutFichier:
        if (OnZEDBeginFileEvent)
            OnZEDBeginFileEvent(cb.Msg);
        if (Progression)
            Progression->Texte(cb.Msg);
        break;
    case platform::ZipActionProgression:
        // Each call brings the bytes done since the last one, so they are summed: 100 then 50
        // reports 150 out of the total.
        fOctetsFaits += cb.Size;
        if (OnZEDProgressEvent)
            OnZEDProgressEvent(fOctetsFaits, fTotalOctets);
        if (Progression)
            Progression->Position(fOctetsFaits);
        break;
    case platform::ZipActionFinLot:
        if (OnZEDEndBatchEvent)
            OnZEDEndBatchEvent();
        if (Progression)
            Progression->Masquer();
        break;
    case platform::ZipActionNombreFichiers:
        fNombreFichiers = cb.Size;
        break;
    case platform::ZipActionTotalOctets:
        fTotalOctets = cb.Size;
        // The total opens a new batch, so the counts of the previous one must not carry over into
        // its progress.
        fOctetsFaits = 0;
        fFichiersFaits = 0;
        if (Progression)
            Progression->Maximum(cb.Size);
        break;
    case platform::ZipActionMotDePasse: {
        std::string reponse;
        platform::BoiteMessage().Saisir(
            Titre(), Remplacer("Un nouveau mot de passe est necessaire pour \"%s\"", cb.Msg), reponse);
        // An answer goes back in Msg with ErrorCode 1 and one try fewer in Size, 3 becoming 2. An
        // empty one sets both to 0.
        if (!reponse.empty()) {
            cb.Msg = reponse;
            cb.ErrorCode = 1;
            if (cb.Size > 0)
                --cb.Size;
        } else {
            cb.ErrorCode = 0;
            cb.Size = 0;
        }
        break;
    }
    case platform::ZipActionErreurCrc: {
        auto r = platform::BoiteMessage().Afficher(
            Titre(), Remplacer("\"%s\" semble défectueux (Erreur CRC ).\nRecommencer ? ...", cb.Msg),
            IconeMessage::Confirmation, BoutonsMessage::OuiNonAnnuler);
        // Cancelling leaves ErrorCode as it came; the -1 returned at the end carries the answer
        // instead.
        if (r == ReponseMessage::Annuler)
            fCancel = true;
        else
            cb.ErrorCode = r == ReponseMessage::Oui ? 1 : 0;
        break;
    }
    case platform::ZipActionEcraser: {
        // Bit 0 of ErrorCode tells that the file on disk is older than the zipped one. The answer
        // goes in Size: 1 to overwrite, 0 to keep.
        const bool ancien = (cb.ErrorCode & 1) != 0;
        if (!(ExtractOptions & (eoUpdate | eoFreshen | eoAskOverwrite))) {
            cb.Size = 1;
        } else if (ExtractOptions & (eoUpdate | eoFreshen)) {
            // Update and freshen settle the matter without a question, even when eoAskOverwrite is
            // set too: a newer file on disk is kept.
            cb.Size = ancien ? 1 : 0;
        } else {
            const std::string texte =
                ancien ? "\"%s\" est plus ancien que le fichier zippé.\nEcraser ce fichier ? ..."
                       : "\"%s\" est plus récent que le fichier zippé.\nVoulez vous vraiment écraser ce fichier ? ...";
            auto r = platform::BoiteMessage().Afficher(Titre(), Remplacer(texte, cb.Msg),
                                                       IconeMessage::Confirmation,
                                                       BoutonsMessage::OuiNonAnnuler);
            if (r == ReponseMessage::Annuler) {
                cb.Size = 0;
                fCancel = true;
            } else {
                cb.Size = r == ReponseMessage::Oui ? 1 : 0;
            }
        }
        break;
    }
    case platform::ZipActionFichierFait:
        ++fFichiersFaits;
        break;
    default:
        break;
    }
    // Tested again because one of the boxes above may have set fCancel during this very call.
    return fCancel ? -1 : 0;
}
