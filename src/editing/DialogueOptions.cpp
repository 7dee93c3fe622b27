/*
 * Gives the programs' options dialogs their common frame, page builders, reset and saving. A
 * derived dialog adds its pages, then the button row, and implements FormShow to fill its
 * controls. Folder choices change only a label's text until the program stores its controls and
 * calls Enregistrer. Both the reset and the saving write from the records in memory, so these must
 * be up to date before the write.
 */
#include "editing/DialogueOptions.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <filesystem>

#include "foundation/OptionDossier.h"
#include "platform/BoiteMessage.h"
#include "primitives/widgets/AidesFenetres.h"
#include "primitives/widgets/PanelControl.h"

TDialogueOptions::TDialogueOptions(QWidget* owner, TEnregistrementOptions enregistrement)
    : QDialog(owner), m_enregistrement(enregistrement)
{
    setObjectName(QStringLiteral("DlgOption"));
    setWindowTitle(QStringLiteral("Options"));
    // Both hooks are plain function members called at each click, so a replacement set after
    // construction takes effect at once.
    Question = [](const std::string& texte) { return platform::QuestionOuiNon(texte); };
    ChoisirDossier = [](const std::string& depart) { return SelectionnerDir(depart); };
    Principal = new QVBoxLayout(this);
    Pages = new TJppPageControl(this);
    // Every tab on one row, all of them in sight.
    Pages->Onglets()->setUsesScrollButtons(false);
    Principal->addWidget(Pages);
}

TBoutonsOption TDialogueOptions::BoutonsBas(const TNomsBoutonsOption& noms)
{
    const TBoutonsOption b = BoutonsOption(Principal, noms);
    connect(b.Annuler, &QPushButton::clicked, this, &QDialog::reject);
    // BitBtn3Click is virtual: the connection made here reaches the program's own version.
    connect(b.Aide, &QPushButton::clicked, this, &TDialogueOptions::BitBtn3Click);
    connect(b.Initialiser, &QPushButton::clicked, this, &TDialogueOptions::Button7Click);
    return b;
}

// All four places must point to a real pointer variable; none is tested for null.
void TDialogueOptions::BoutonsBas(const TNomsBoutonsOption& noms, const TPlacesBoutons& places)
{
    const TBoutonsOption b = BoutonsBas(noms);
    *places.OK = b.OK;
    *places.Annuler = b.Annuler;
    *places.Aide = b.Aide;
    *places.Initialiser = b.Initialiser;
}

void TDialogueOptions::Button7Click()
{
    if (!Question("Initialiser TOUTES les options ?"))
        return;
    // The error_code overloads do not throw: a file that is absent or cannot be deleted does not
    // stop the reset.
    std::error_code ec;
    std::filesystem::remove(GetFichierIni(FichierIniOptions), ec);
    std::filesystem::remove(GetFichierIni(FichierIniSuite), ec);
    // Both records take their defaults before either file is written, so a failed write still
    // leaves defaults in memory for FormShow to display. If the first write throws, the second is
    // skipped.
    RAZOptionsProgramme();
    RAZOptionDossier(OptionDossier, SymbolesElectroniquesDAbord());
    try {
        EcrireOptionsProgramme();
        EcrireOptionDossier();
    } catch (const std::exception& e) {
        platform::MessageAvertissement(e.what());
    }
    FormShow();
}

void TDialogueOptions::RAZOptionsProgramme()
{
    // Without a function given to the constructor nothing is reset here; a program may override
    // this method instead.
    if (m_enregistrement.RAZ)
        m_enregistrement.RAZ();
}

void TDialogueOptions::EcrireOptionsProgramme()
{
    if (m_enregistrement.Ecrire)
        m_enregistrement.Ecrire();
}

void TDialogueOptions::ParcourirDossier(QLabel* label)
{
    // The chooser's empty answer means it was cancelled, and the label keeps its folder.
    const std::string choisi = ChoisirDossier(Dossier(label));
    if (!choisi.empty())
        label->setText(QString::fromStdString(choisi));
}

// Lines fill the grid from row 0, label in column 0 and button in column 1. After two lines the
// first free row of the returned grid is 2.
QGridLayout* TDialogueOptions::GroupeDossiers(QWidget* page, QBoxLayout* disposition, const char* titre,
                                              std::initializer_list<TLigneDossier> lignes)
{
    auto* g = new QGroupBox(QString::fromUtf8(titre), page);
    auto* grille = new QGridLayout(g);
    int ligne = 0;
    for (const TLigneDossier& l : lignes) {
        QLabel* etiquette = EtiquetteDossier(g, l.NomEtiquette);
        QPushButton* bouton = BoutonParcourir(g, l.NomBouton);
        *l.Etiquette = etiquette;
        if (l.Bouton)
            *l.Bouton = bouton;
        // The label is captured by value, so each button keeps changing the label of its own line.
        connect(bouton, &QPushButton::clicked, this, [this, etiquette] { ParcourirDossier(etiquette); });
        grille->addWidget(etiquette, ligne, 0);
        grille->addWidget(bouton, ligne, 1);
        ++ligne;
    }
    disposition->addWidget(g);
    return grille;
}

void TDialogueOptions::AjouterPageColonne(const char* titre,
                                          const std::function<void(QWidget* page, QVBoxLayout* colonne)>& remplir,
                                          int etirement)
{
    auto* page = new QWidget;
    auto* colonne = new QVBoxLayout(page);
    // Called before this method returns, so remplir may safely capture the caller's locals by
    // reference. The stretch is added after it to stay below the page's controls.
    remplir(page, colonne);
    colonne->addStretch(etirement);
    Pages->addTab(page, QString::fromUtf8(titre));
}

void TDialogueOptions::AjouterPageSauvegarde(const TNomsSauvegarde& noms, const TPlacesSauvegarde& places)
{
    // Kept in a member because the click handlers below read it long after this method has
    // returned.
    m_sauvegarde = PageSauvegarde(noms);
    *places.Auto = m_sauvegarde.CBAuto;
    *places.Minute = m_sauvegarde.SNMinute;
    *places.SAuto = m_sauvegarde.CBSAuto;
    *places.Creer = m_sauvegarde.CBCreer;
    *places.Nombre = m_sauvegarde.SNNombre;
    *places.UseRep = m_sauvegarde.CBUseRep;
    *places.Bak = m_sauvegarde.LBak;
    *places.Parcourir = m_sauvegarde.Parcourir;
    // These react to clicked, which Qt emits for the user's action and not for setChecked: code
    // that fills the boxes must call ActiverSauvegarde itself.
    for (QCheckBox* c : {m_sauvegarde.CBAuto, m_sauvegarde.CBCreer, m_sauvegarde.CBUseRep})
        connect(c, &QCheckBox::clicked, this, [this] { ActiverSauvegarde(m_sauvegarde); });
    connect(m_sauvegarde.Parcourir, &QPushButton::clicked, this, [this] { ParcourirDossier(m_sauvegarde.LBak); });
    Pages->addTab(m_sauvegarde.Page, QStringLiteral("Sauvegarde"));
}

void TDialogueOptions::Enregistrer(bool dossiers)
{
    // The program's options go first; if that write throws, the suite folders are not written.
    // Either way control reaches accept below.
    try {
        EcrireOptionsProgramme();
        if (dossiers)
            EcrireOptionDossier();
    } catch (const std::exception& e) {
        platform::MessageAvertissement(e.what());
    }
    accept();
}
