/*
 * Edits the settings of a Gerber export and, from a button on each of two tabs, writes the RS274-X
 * or RS274-D files. FormShow fills the controls from Option; LireDialogue carries them back, and
 * Parametres joins Option with the RS274-D choices read straight from their controls to make what
 * the generator receives. FormShow must run before a generation or an editor button, since it
 * computes the file names that both use. OK stores the options without generating anything, while
 * generating leaves the dialog open. An installation step run from FormShow also puts the vector
 * font in place before its path is shown.
 */
#include "layout/output/widgets/Dial119.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <filesystem>
#include <initializer_list>

#include "foundation/EchecCommande.h"
#include "foundation/EditeurExterne.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "foundation/SectionTexte.h"
#include "layout/model/Typon.h"
#include "layout/model/widgets/OutilsDialogue.h"
#include "layout/model/widgets/SaisieNommee.h"
#include "layout/output/Gerber.h"
#include "platform/BoiteMessage.h"
#include "platform/Codec1252.h"
#include "platform/Erreurs.h"
#include "platform/ProgrammeCourant.h"
#include "platform/StringList.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/BoutonsOKAnnulerAide.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/SaisieNombre.h"
#include "primitives/widgets/dlg_sauve.h"

namespace {

using dialogue::ChoixFichierOuvrir;
using dialogue::Nomme;
using dialogue::Q;
using dialogue::S;

// Shows the wait cursor for as long as the object lives. Qt stacks override cursors, so each one
// set must be restored once; doing it in the destructor keeps the pair matched when an exception
// leaves the scope.
class TSablier {
public:
    TSablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TSablier() { QApplication::restoreOverrideCursor(); }
};

QPushButton* BoutonEditer(const std::string& nom) { return Nomme(new QPushButton("Editer"), nom.c_str()); }

// Whether a copy of the font was cut short (a full disk, a size limit):
// ending anywhere but on its closing line, even right after the end of a
// line that reads, every later glyph gone. Only the closing line says that
// nothing is missing after it, whatever ends the lines (CR LF, LF, a CR
// alone) or ends the file (a line end, or one cut in two, or none). A copy
// a person edited that still ends so is his, even when a line of it does not
// read: the export names that line.
bool PoliceCoupee(const std::string& chemin)
{
    std::string octets;
    try {
        octets = platform::LireFichierEntier(chemin);
    } catch (const platform::EFileError&) {
        // A file that cannot be read is not reported as cut short, so the installation leaves it
        // alone instead of replacing it.
        return false;
    }
    std::string_view lignes(octets);
    // Line ends closing the file are dropped before the last line is looked for. With 20 bytes
    // ending in CR LF, fin is 17 and 20 - 17 - 1 = 2 bytes are removed.
    const size_t fin = lignes.find_last_not_of("\r\n");
    // An empty file, or one made only of line ends, has no closing line and counts as cut.
    if (fin == std::string_view::npos) return true;
    lignes.remove_suffix(lignes.size() - fin - 1);
    // In a text of a single line find_last_of gives npos, and npos + 1 wraps to 0, so the whole
    // text is taken as the last line.
    const std::string derniere = platform::Cp1252VersUtf8(lignes.substr(lignes.find_last_of("\r\n") + 1));
    return !(EstEnteteSection(derniere) && LireSection(derniere) == SectionFin);
}

// The font shipped beside the program is put where the options look for it
// the first time, so texts reach the files out of the box; the user's copy
// there stays his to edit. The copy is whole or absent (a full disk or a
// size limit leaves the folder as it was), and one that an earlier version
// of this copy left cut short is replaced by the shipped one. Both are told.
void InstallerPoliceVectorielle(const std::string& cible)
{
    namespace fs = std::filesystem;
    // With an error code the filesystem calls below return false on failure instead of throwing,
    // so a path that cannot be examined is treated as absent.
    std::error_code ec;
    if (cible.empty()) return;
    const bool presente = fs::exists(cible, ec);
    // Something at that path which is not a regular file, such as a folder, is left as it is, and
    // so is a font that ends on its closing line. Only a cut regular file or an absent one goes
    // further.
    if (presente && (!fs::is_regular_file(cible, ec) || !PoliceCoupee(cible))) return;
    const fs::path livree = fs::path(platform::DossierProgramme()) / "vectorisation.txt";
    if (!fs::is_regular_file(livree, ec)) return;
    try {
        const std::string octets = platform::LireFichierEntier(livree.string());
        // The result is not looked at here: the folder often exists already, and the write that
        // follows depends on it in either case.
        fs::create_directories(fs::path(cible).parent_path(), ec);
        platform::EcrireFichierAtomique(cible, octets);
    } catch (const platform::EFileError& e) {
        // The consequence told differs with what stays on disk: a cut font left in place stops the
        // files that contain texts, whereas with no font the texts are merely left out.
        platform::MessageAvertissement(
            (presente ? "Le fichier de vectorisation " + cible
                            + " est incomplet et n'a pas pu être remplacé par celui livré avec le programme :\n"
                            + e.Message() + "\nLes fichiers Gerber contenant des textes ne pourront pas être créés."
                      : "Le fichier de vectorisation livré avec le programme n'a pas pu être copié :\n" + e.Message()
                            + "\nLes textes seront ignorés dans les fichiers Gerber."));
        return;
    }
    // Only the replacement of an existing file is announced; a first installation that succeeds
    // says nothing.
    if (presente)
        platform::MessageInformation("Le fichier de vectorisation " + cible
                                     + " était incomplet : il a été remplacé par celui livré avec "
                                       "le programme.");
}

} // namespace

// Builds the three tabs and connects the buttons. Values held in Option are not shown until
// FormShow; the RS274-D boxes get their initial ticks here because Option is not used to fill
// them.
TDlg119::TDlg119(TTypon& typon, TPoint origine, TOptionGerber& option, QWidget* parent)
    : TDialoguePremierAffichage(parent), Typon(typon), Origine(origine), Option(option)
{
    // Texts and fields are measured on an off-screen image.
    if (!platform::FabriqueBitmapCanvasDefinie()) platform::InstallerFabriqueBitmapQt();
    auto* principal = ColonneDialogue(this, "Dlg119", "Exporter au format Gerber");
    Onglets = Nomme(OngletsDialogue(this, principal), "Onglets");

    // ---- RS274-X
    auto* x = new QWidget;
    auto* gx = new QGridLayout(x);
    static const char* const titresX[6] = {"1 - Cuivre:", "2 - Composant:", "3 - Trou des pastilles",
                                           "4 - Implantation", "5 - Imp. coté cuivre", "6 - Imp. côté composant"};
    // One row per file: its box, its full name, its editor button.
    auto ligneFichier = [this](QGridLayout* g, int ligne, const char* titre, const std::string& suffixe, int n,
                               QCheckBox*& boite, QLabel*& nom, QPushButton*& bouton) {
        boite = Nomme(new QCheckBox(titre), ("CB" + suffixe).c_str());
        nom = Nomme(new QLabel, ("L" + suffixe).c_str());
        bouton = BoutonEditer("SB" + suffixe);
        g->addWidget(boite, ligne, 0);
        g->addWidget(nom, ligne, 1);
        g->addWidget(bouton, ligne, 2);
        // The row number is captured, not the name: NomFichier is filled later, in FormShow, and
        // both it and Editeur are read at the moment of the click.
        connect(bouton, &QPushButton::clicked, this, [this, n] { Editer(Editeur, NomFichier[n]); });
    };
    for (int i = 0; i < 6; ++i) ligneFichier(gx, i, titresX[i], "X" + std::to_string(i + 1), i, CBX[i], LX[i], SBX[i]);
    auto* groupeIm = new QGroupBox("Contenu de l'implantation (Fichier 4)");
    auto* gi = new QGridLayout(groupeIm);
    static const char* const titresIm[4] = {"Composants normaux", "CMS côté cuivre", "CMS côté composant",
                                            "Composants mixtes"};
    for (int i = 0; i < 4; ++i) {
        CBIm[i] = Nomme(new QCheckBox(titresIm[i]), ("CBIm" + std::to_string(i + 1)).c_str());
        gi->addWidget(CBIm[i], i / 2, i % 2);
    }
    // Under the file rows, the rest of a tab one control a row, then the tab.
    auto finOnglet = [this](QWidget* page, QGridLayout* g, int ligne, std::initializer_list<QWidget*> lignes,
                            const char* titre) {
        g->setRowStretch(LignesGrille(g, ligne, 3, lignes), 1);
        g->setColumnMinimumWidth(1, 300);
        Onglets->addTab(page, titre);
    };
    // In a Qt caption a doubled ampersand shows as one; a single one would mark a keyboard
    // shortcut.
    CB11 = Nomme(new QCheckBox("Inclure les bordures dans les fichiers 1, 2, 4, 5 && 6"), "CB11");
    CB12 = Nomme(new QCheckBox("Ignorer les trous de percage des pastilles"), "CB12");
    CB13 = Nomme(new QCheckBox("Générer une couche inverse pour les trous"), "CB13");
    CB14 = Nomme(new QCheckBox("Inclure le X dans la macro Rectangle arrondie"), "CB14");
    SB25 = Nomme(new QPushButton("Générer les fichiers"), "SB25");
    finOnglet(x, gx, 6, {groupeIm, CB11, CB12, CB13, CB14, SB25}, "Gerber (RS274X)");

    // ---- RS274-D
    auto* d = new QWidget;
    auto* gd = new QGridLayout(d);
    static const char* const titresD[5] = {"1 - Cuivre:", "2 - Composant:", "3 - Trou des pastilles:",
                                           "4 - Implantation:", "5 - Apperture:"};
    for (int i = 0; i < 5; ++i) {
        // The first four rows share their names with the RS274-X tab, but the fifth is the
        // aperture list, kept at index 6. So row i = 4 opens NomFichier[6], skipping 4 and 5,
        // which belong to the RS274-X tab alone.
        ligneFichier(gd, i, titresD[i], "D" + std::to_string(i + 1), i < 4 ? i : 6, CBD[i], LD[i], SBD[i]);
        CBD[i]->setChecked(true);
    }
    CBD6 = Nomme(new QCheckBox("Inclure les bordures dans les fichiers 1 à 4"), "CBD6");
    CBD6->setChecked(true);
    QGroupBox* groupeConv =
        CadreRadiosEnLigne(nullptr, "Convertir les pastilles de forme rectangle arrondi en:",
                           {{&RBOvale, "RBOvale", "Ovale"}, {&RBRectangle, "RBRectangle", "Rectangle"}}, 0);
    SB06 = Nomme(new QPushButton("Générer les fichiers"), "SB06");
    finOnglet(d, gd, 5, {CBD6, groupeConv, SB06}, "Gerber (RS274D)");

    // ---- Options
    auto* o = new QWidget;
    auto* go = new QVBoxLayout(o);
    SN1 = SaisieNommee("SN1", "Largeur du trait", "mm", mReal, 0.01, 10, 0.1, 2);
    go->addWidget(SN1);
    go->addWidget(CadreRadiosEnLigne(nullptr, "Unité", {{&RBmm, "RBmm", "mm"}, {&RBPouce, "RBPouce", "Pouce"}}, -1));
    auto* groupeFormat = new QGroupBox("Format des nombres");
    auto* gf = new QGridLayout(groupeFormat);
    RBDecimal = Nomme(new QRadioButton("Décimal"), "RBDecimal");
    RBFormatGD = Nomme(new QRadioButton("Format gd"), "RBFormatGD");
    SNg = SaisieNommee("SNg", "g", "", mLongint, 0, 6, 1, 0);
    SNd = SaisieNommee("SNd", "d", "", mLongint, 0, 6, 1, 0);
    gf->addWidget(RBDecimal, 0, 0);
    gf->addWidget(RBFormatGD, 1, 0);
    gf->addWidget(SNg, 1, 1);
    gf->addWidget(SNd, 1, 2);
    go->addWidget(groupeFormat);
    auto* groupeVect = new QGroupBox("Vectorisation des textes");
    auto* gv = new QGridLayout(groupeVect);
    EditVector = Nomme(new QLineEdit, "EditVector");
    SB30 = Nomme(new QPushButton("Parcourir..."), "SB30");
    Button2 = BoutonEditer("Button2");
    gv->addWidget(new QLabel("Fichier à utiliser:"), 0, 0, 1, 3);
    gv->addWidget(EditVector, 1, 0);
    gv->addWidget(SB30, 1, 1);
    gv->addWidget(Button2, 1, 2);
    gv->setColumnMinimumWidth(0, 300);
    go->addWidget(groupeVect);
    go->addStretch(1);
    Onglets->addTab(o, "Options");

    const TBoutonsOKAnnulerAide boutons = LigneOKAnnulerAide(principal, {}, false);
    BitBtn1 = boutons.OK;
    BitBtn2 = boutons.Annuler;
    BitBtn3 = boutons.Aide;

    // These two hooks get working defaults here and are looked up at each use, so a caller can
    // replace them once the dialog is built.
    ChoisirFichier = ChoixFichierOuvrir(this);
    Editer = [](const std::string& editeur, const std::string& chemin) { EditerFichier(editeur, chemin); };

    connect(CB12, &QCheckBox::clicked, this, [this] { CB12Click(); });
    connect(SB25, &QPushButton::clicked, this, [this] { SB25Click(); });
    connect(SB06, &QPushButton::clicked, this, [this] { SB06Click(); });
    connect(SB30, &QPushButton::clicked, this, [this] { SB30Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    RelierOKAnnulerAide(this, boutons, "dlg_Gerber", [this] { BitBtn1Click(); });
}

TDlg119::~TDlg119()
{
    // The child controls still exist at this point, since Qt deletes them in the base destructor,
    // so their state can still be written. An empty FichierIni turns this off, as it does the
    // reading in FormShow.
    if (!FichierIni.empty()) EcrireDlgControle(this, FichierIni);
}

// The order matters: the saved control state is read first, then Option is applied over it.
// Controls that Option covers therefore end with its values, and the others, such as the RS274-D
// boxes, keep what the first step left.
void TDlg119::FormShow()
{
    m_montre = true;
    if (!FichierIni.empty()) LireDlgControle(this, FichierIni);
    // File numbers start at 1 and indexes at 0: file 7, the aperture list, is NomFichier[6].
    for (int i = 0; i < 7; ++i) NomFichier[i] = NomFichierGerber(OptionDossier.PV_RepFAO, Typon.NomFichier, i + 1);
    for (int i = 0; i < 6; ++i) LX[i]->setText(Q(NomFichier[i]));
    for (int i = 0; i < 5; ++i) LD[i]->setText(Q(NomFichier[i < 4 ? i : 6]));
    // This can open a message box, and it comes before the path is displayed so that the field
    // names a font already put in place where possible.
    InstallerPoliceVectorielle(Option.vector);
    EditVector->setText(Q(Option.vector));
    SN1->SetValeurR(Option.g_largeur);
    (Option.g_unite == 1 ? RBmm : RBPouce)->setChecked(true);
    (Option.g_format == 0 ? RBDecimal : RBFormatGD)->setChecked(true);
    SNg->SetValeurI(Option.g_formatG);
    SNd->SetValeurI(Option.g_formatD);
    for (int i = 0; i < 6; ++i) CBX[i]->setChecked(Option.gX_Creer[i]);
    for (int i = 0; i < 4; ++i) CBIm[i]->setChecked(Option.gX_Im[i]);
    CB11->setChecked(Option.gX_bordure);
    CB12->setChecked(Option.gX_sans_trou);
    CB13->setChecked(Option.gX_trou_inver);
    CB14->setChecked(Option.gX_inclurex);
    // setChecked does not emit clicked, so the enabled state of CB13 has to be brought in line by
    // hand after the boxes are set.
    CB12Click();
}

// Disabling CB13 does not untick it. LireDialogue still stores its tick, so gX_trou_inver can be
// true together with gX_sans_trou.
void TDlg119::CB12Click() { CB13->setEnabled(!CB12->isChecked()); }

// The line width is the only entry checked, and it is checked before the first assignment: on
// false, Option is untouched, never half updated.
bool TDlg119::LireDialogue()
{
    if (!SN1->ValeurValide(true)) return false;
    Option.vector = S(EditVector->text());
    Option.g_largeur = SN1->GetValeurR();
    // Same codes as in FormShow: unit 1 is mm and 0 inches, format 0 is decimal and 1 is gd. When
    // shown, a unit other than 1 selects inches and a format other than 0 selects gd.
    Option.g_unite = RBmm->isChecked() ? 1 : 0;
    Option.g_format = RBDecimal->isChecked() ? 0 : 1;
    Option.g_formatG = SNg->GetValeurI();
    Option.g_formatD = SNd->GetValeurI();
    for (int i = 0; i < 6; ++i) Option.gX_Creer[i] = CBX[i]->isChecked();
    for (int i = 0; i < 4; ++i) Option.gX_Im[i] = CBIm[i]->isChecked();
    Option.gX_bordure = CB11->isChecked();
    Option.gX_sans_trou = CB12->isChecked();
    Option.gX_trou_inver = CB13->isChecked();
    Option.gX_inclurex = CB14->isChecked();
    return true;
}

// Gathers what the generator needs. It relies on Option being up to date, so LireDialogue is
// called first; the RS274-D part is read from the controls here. ConversionArrondi is 1 for
// rectangle and 0 otherwise.
TParamGerber TDlg119::Parametres() const
{
    TParamGerber p;
    p.Option = Option;
    p.largeur1 = largeur1;
    p.largeur2 = largeur2;
    for (int i = 0; i < 5; ++i) p.D.Creer[i] = CBD[i]->isChecked();
    p.D.Bordure = CBD6->isChecked();
    p.D.ConversionArrondi = RBRectangle->isChecked() ? 1 : 0;
    return p;
}

// Common to both generation buttons; X selects RS274-X. It updates Option from the controls but
// does not call EnregistrerOptions, which is left to OK.
void TDlg119::Generer(bool X)
{
    // A refused entry leaves the previous options in force.
    LireDialogue();
    const TParamGerber p = Parametres();
    // The output names derive from the first file's name without its extension, which is why
    // FormShow must have filled NomFichier.
    const std::string base = EffacerExtension(NomFichier[0]);
    // Declared outside the command, so the wait cursor lasts until ExecuterCommande has returned,
    // failure handling included.
    TSablier sablier;
    // A malformed font file, memory running out for the statements, a
    // formatting thread's failure: the generation stops before any file
    // replaces its older copy.
    ExecuterCommande(
        [&] {
            // Built inside the command so that an exception from the constructor is handled like
            // one from the generation itself.
            TGenerateurGerber g(Typon, Origine, p);
            if (X)
                g.GenererEtEnregistrerRS274X(base);
            else
                EnregistrerRS274D(g.GenererRS274D(), base, p);
        },
        "Les fichiers Gerber n'ont pas été écrits : les fichiers précédents sont inchangés.");
}

void TDlg119::SB25Click() { Generer(true); }

void TDlg119::SB06Click() { Generer(false); }

void TDlg119::SB30Click()
{
    // Only the field receives the chosen file; Option.vector follows at the next successful
    // LireDialogue.
    dialogue::MontrerFichierChoisi(EditVector, ChoisirFichier(OptionDossier.PV_RepFAO, "Fichier texte|*.txt"));
}

// Opens the path in the field rather than Option.vector, so a font just picked can be edited
// before OK.
void TDlg119::Button2Click() { Editer(Editeur, S(EditVector->text())); }

// A refused line width keeps the dialog open with nothing stored. Otherwise Option is updated
// before the optional hook runs, so the hook finds the new values, and the dialog closes last.
void TDlg119::BitBtn1Click()
{
    if (!LireDialogue()) return;
    if (EnregistrerOptions) EnregistrerOptions();
    accept();
}
