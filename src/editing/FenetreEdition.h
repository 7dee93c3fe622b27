#pragma once
// The base of the editors' document windows: the document's path (the window
// caption), the untitled and modified flags, the close question, the ordered
// questions a save may ask first and the guarded write. Each editor's TChild
// derives from it and supplies its save command and its texts.
//
// A write that fails warns and returns false: the document stays modified and
// the previous file is kept, since the models write through a temporary file
// renamed over the target.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editing/FenetreDocument.h"
#include "editing/IdentiteFichier.h"

class TListCustomA1A2;

class TFenetreEdition : public TFenetreDocument {
    Q_OBJECT
public:
    explicit TFenetreEdition(QWidget* parent = nullptr);

    std::string Chemin() const override { return m_chemin; }
    // The path becomes the caption too.
    void SetChemin(const std::string& chemin);
    bool Modifie() const override { return m_modifie; }
    bool SansTitre() const override { return m_sansTitre; }
    void SetSansTitre(bool v) { m_sansTitre = v; }
    bool LectureRefusee() const override { return m_lectureRefusee; }

    // Set / clear the modified flag; the frame's save item follows.
    void FichierSale();
    void FichierPropre();
    // How many times the flag was set or cleared: a mark taken back later
    // (a cancelled dialog) is taken back only when no other came between.
    uint64_t Marques() const { return m_marques; }

    // The close answer: true closes. Not modified: close. Modified: the
    // question of TexteQuestionFermeture with Yes, No and Cancel; Yes runs the
    // save command and closes only when the document was saved, No closes,
    // Cancel stays.
    bool FermetureAcceptee() override;
    // The save command (save-as for an untitled document); true when written.
    virtual bool CommandeSauver() = 0;
    void Sauver() override { CommandeSauver(); }

    // Saving over a backup copy (".bak", any case) asks first; true when the
    // path is no backup or the answer is Yes.
    static bool ConfirmerSauvegardeBak(const std::string& chemin);
    // Asks each question in order (Yes and No); the first No gives false.
    static bool QuestionsAvantSauvegarde(const std::vector<std::string>& questions);
    // Runs the write of `fichier`. An error is reported with the file's name
    // and gives false, leaving the modified flag; success clears it. With
    // `attente` (the caller shows the wait window), the wait window is hidden
    // before the error box instead of staying empty under it. The error's
    // text also goes to `raison` when given (a journal line names it).
    // Over the window's own file changed on disk since the window read or
    // wrote it (another program, another copy of this one), the write asks
    // first (ConfirmerEcrasement): No gives false, nothing written.
    bool EcrireDocument(const std::string& fichier, const std::function<void()>& ecriture, bool attente = false,
                        std::string* raison = nullptr);
    // False when `fichier` is the file the window read or last wrote, it
    // changed on disk since, and the user does not want it replaced.
    bool ConfirmerEcrasement(const std::string& fichier) const;
    // Whether the window's own file changed on disk since the window read or
    // wrote it; a file gone from the disk has not.
    bool FichierChangeSurDisque() const;
    // The question of ConfirmerEcrasement.
    static std::string TexteFichierChange(const std::string& fichier);
    // The permissions, owner and group of the file the window read or last
    // wrote, which its write gives the document deleted on disk meanwhile,
    // and its copies (the document's writer takes it as retenue). Unknown
    // when the window names another file now (a save-as) or read none.
    platform::TProtectionFichier ProtectionRetenue() const;

    // The window's file read into a fresh document D (D::LireFichier); null
    // when there is no such file, or when it cannot be read (RefuserLecture).
    template <class D>
    std::unique_ptr<D> LireDocument();
    // The same read put in place of `document` only when it succeeded; false
    // (the document kept) otherwise.
    template <class D>
    bool LireDocument(std::unique_ptr<D>& document);
    // Removes the zero-length segments before a save and says how many went;
    // true when there were some (the window repaints).
    static bool SupprimerContoursNuls(TListCustomA1A2& contours);

    // Save-as: the window takes `chemin` (its caption too) for `sauver`. When
    // that write fails or is refused, the window gets its former path and
    // untitled flag back, so that it never bears the name of a file that was
    // not written and a later save goes where it went before.
    bool SauverSous(const std::string& chemin, const std::function<bool()>& sauver);

    // The save dialog: the chosen path, empty when cancelled. Tests replace it.
    std::function<std::string(const std::string& dossier, const std::string& nom)> ChoisirFichierSauvegarde;
    // The path of a save-as: ChoisirFichierSauvegarde when set, else the
    // file dialog opened in dossier with the filter and default suffix, the
    // document's name selected. Empty when cancelled.
    std::string DemanderCheminSauvegarde(const std::string& dossier, const std::string& filtre,
                                         const std::string& suffixe);

protected:
    virtual std::string TexteQuestionFermeture() const = 0;
    // A read of the window's file failed (the reader warns): the window
    // turns untitled, so that its empty document is never saved over the
    // file as if it were its content, and LectureRefusee tells the frame.
    void RefuserLecture();
    // The window goes on with another document all the same (a new one, an
    // import): the frame shows it.
    void GarderApresLectureRefusee() { m_lectureRefusee = false; }
    // The modified flag changed: the frame's save item follows it.
    virtual void EtatModifieChange(bool modifie) { (void)modifie; }
    // The window's file as it stood when read (taken before the read, so that
    // a write during it counts as a change) or just after a save here.
    void RetenirFichier(const std::string& chemin, const TIdentiteFichier& identite);

private:
    // Runs the read of the window's file under the hourglass; false when
    // there is no such file, or (warned, the window untitled) when it fails.
    bool LireFichierFenetre(const std::function<void(const std::string& chemin)>& lecture);
    // The file read lost its end: saving it under its own name would replace
    // it with less than it held, so the window warns and asks for a name.
    void GarderSansTitreDocumentIncomplet();

    std::string m_chemin;
    // What RetenirFichier kept: the file and how it stood.
    std::string m_fichierRetenu;
    TIdentiteFichier m_identiteRetenue;
    bool m_modifie = false;
    uint64_t m_marques = 0;
    bool m_sansTitre = false;
    bool m_lectureRefusee = false;
};

template <class D>
std::unique_ptr<D> TFenetreEdition::LireDocument()
{
    auto lu = std::make_unique<D>();
    if (!LireFichierFenetre([&lu](const std::string& chemin) { lu->LireFichier(chemin); }))
        return nullptr;
    if constexpr (requires { bool(lu->Incomplet); })
        if (lu->Incomplet)
            GarderSansTitreDocumentIncomplet();
    return lu;
}

template <class D>
bool TFenetreEdition::LireDocument(std::unique_ptr<D>& document)
{
    auto lu = LireDocument<D>();
    if (!lu)
        return false;
    document = std::move(lu);
    return true;
}
