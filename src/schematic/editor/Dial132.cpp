/*
 * Edits the Hestrun commands of a sheet as plain text, kept either as THestrunCommand objects in
 * the schematic's ListWc or as lines of a command file. Preparer runs on the first show and fills
 * the box from the source that Option.CIR_UseCHX selects. FolioActif holds the sheet and
 * FichierCHX the file that saves go to. FichierSale marks text not yet saved, and OKClick uses it,
 * with the selected radio button, to choose between storing commands, closing and asking to save.
 */
#include "schematic/editor/Dial132.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <filesystem>

#include "foundation/NomsFichiers.h"
#include "platform/BoiteMessage.h"
#include "platform/Erreurs.h"
#include "platform/StringList.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "schematic/editor/ControlesDialogueSchema.h"
#include "schematic/editor/DialOption.h"
#include "schematic/model/Schema.h"

namespace {

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

const QString FiltreCHX = QStringLiteral("Fichier de commande Hestrun (*.chx *.CHX)");

// The box's lines as the user sees them: a final line break ends the last
// line rather than starting an empty one, and an empty box has no line.
std::vector<std::string> Lignes(const QPlainTextEdit& memo)
{
    QString t = memo.toPlainText();
    std::vector<std::string> r;
    // Tested first because splitting an empty string gives one empty line. The text "a", empty
    // line, "b" with a final break gives three lines; a lone line break gives one empty line.
    if (t.isEmpty())
        return r;
    if (t.endsWith('\n'))
        t.chop(1);
    for (const QString& l : t.split('\n'))
        r.push_back(l.toStdString());
    return r;
}

} // namespace

TDlg132::TDlg132(QWidget* parent, TSchema& sch, int32_t folioActif, std::string chx)
    : QDialog(parent), Sch(&sch), FolioActif(folioActif), FichierCHX(std::move(chx))
{
    auto* v = ColonneDialogue(this, "TDlg132", QStringLiteral("Commandes Hestrun"));

    auto* barre = new QHBoxLayout;
    SB1 = BoutonOutilDialogue(this, "SB1", "Feuille...", "Sélectionner la feuille");
    SB2 = BoutonOutilDialogue(this, "SB2", "Couper", "Couper la sélection");
    SB3 = BoutonOutilDialogue(this, "SB3", "Copier", "Copier la sélection");
    SB4 = BoutonOutilDialogue(this, "SB4", "Coller", "Coller depuis le presse papier");
    SB5 = BoutonOutilDialogue(this, "SB5", "Effacer", "Effacer tout");
    SB10 = BoutonOutilDialogue(this, "SB10", "Ouvrir...", "Ouvrir un fichier");
    SB11 = BoutonOutilDialogue(this, "SB11", "Enregistrer", "Enregistrer le fichier");
    SB12 = BoutonOutilDialogue(this, "SB12", "Enregistrer sous...", "Enregistrer le fichier sous");
    for (QToolButton* b : {SB1, SB2, SB3, SB4, SB5})
        barre->addWidget(b);
    barre->addSpacing(12);
    for (QToolButton* b : {SB10, SB11, SB12})
        barre->addWidget(b);
    barre->addStretch();
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    barre->addWidget(Label1);
    v->addLayout(barre);

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setMinimumSize(460, 220);
    v->addWidget(Memo);

    v->addWidget(CadreRadios(this, {},
                             {{&RB1, "RB1", QStringLiteral("Insérer dans le fichier CIR")},
                              {&RB2, "RB2", QStringLiteral("Utiliser un fichier de commande CHX")}},
                             0));

    BoiteOKAnnulerAide(this, v, "Dlg_Hestrun", [this] { OKClick(); });

    connect(SB1, &QToolButton::clicked, this, &TDlg132::SB1Click);
    connect(SB2, &QToolButton::clicked, Memo, &QPlainTextEdit::cut);
    connect(SB3, &QToolButton::clicked, Memo, &QPlainTextEdit::copy);
    connect(SB4, &QToolButton::clicked, Memo, &QPlainTextEdit::paste);
    connect(SB5, &QToolButton::clicked, Memo, &QPlainTextEdit::clear);
    connect(SB10, &QToolButton::clicked, this, &TDlg132::SB10Click);
    connect(SB11, &QToolButton::clicked, this, [this] { SauverFichierCHX(); });
    connect(SB12, &QToolButton::clicked, this, &TDlg132::SB12Click);
    // The two radio buttons exclude each other, so RB1's signal covers a change either way.
    connect(RB1, &QRadioButton::toggled, this, [this] { SetButtonFile(); });
    connect(Memo, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_remplissage)
            FichierSale = true;
    });

    ChoisirFichierOuvrir = [this](const std::string& d) {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Ouvrir"), Q(d), FiltreCHX).toStdString();
    };
    // The default suffix completes a name typed without one; a cancelled dialog returns an empty
    // path, which SB12Click takes as no choice.
    ChoisirFichierSauver = [this](const std::string& propose) {
        QFileDialog d(this, QStringLiteral("Enregistrer sous"), Q(propose), FiltreCHX);
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setDefaultSuffix(QStringLiteral("chx"));
        return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first().toStdString()
                                                                              : std::string();
    };
    // `folio` is the starting row on entry and the chosen sheet on success. indexOf returns the
    // first equal entry, so the prefix from TexteFolio has to tell sheets with the same Nom apart.
    ChoisirFeuille = [this](int32_t& folio) {
        QStringList noms;
        for (int i = 0; i < Sch->ListFo.Count(); ++i)
            noms << Q(TexteFolio(i, 13) + " - " + Sch->ListFo.Folio(i)->Nom);
        bool ok = false;
        const QString choisi = QInputDialog::getItem(this, QStringLiteral("Sélectionner la feuille"),
                                                     QStringLiteral("Feuille"), noms, folio, false, &ok);
        if (!ok)
            return false;
        folio = static_cast<int32_t>(noms.indexOf(choisi));
        return folio >= 0;
    };
}

void TDlg132::showEvent(QShowEvent* e)
{
    // Prepared once only: showing the dialog again must not replace what the user typed.
    if (!m_prepare)
        Preparer();
    QDialog::showEvent(e);
}

void TDlg132::SetButtonFile()
{
    const bool fichier = RB2->isChecked();
    for (QToolButton* b : {SB10, SB11, SB12})
        b->setEnabled(fichier);
}

void TDlg132::Preparer()
{
    m_prepare = true;
    (Option.CIR_UseCHX ? RB2 : RB1)->setChecked(true);
    // Called directly, since setChecked sends no signal when the button was already checked.
    SetButtonFile();
    Label1->setText(Q(TexteFolio(FolioActif, 14)));
    if (Option.CIR_UseCHX) {
        // With an error code, exists() reports a failure without throwing; a path that cannot be
        // examined then counts as not found.
        std::error_code ec;
        if (std::filesystem::exists(FichierCHX, ec))
            LireFichierCHX(FichierCHX);
        else
            platform::MessageAvertissement(FichierCHX + ": " + "Fichier non trouvé");
    } else {
        RemplirMemo();
    }
    // What was just loaded is what the file or the schematic already holds.
    FichierSale = false;
}

void TDlg132::RemplirMemo()
{
    Label1->setText(Q(TexteFolio(FolioActif, 14)));
    QStringList lignes;
    for (int i = 0; i < Sch->ListWc.Count(); ++i)
        if (const auto* c = Sch->ListWc.Objet<THestrunCommand>(i); c && c->Folio == FolioActif)
            lignes << Q(c->Text);
    // setPlainText emits textChanged at once, so the flag has to surround it to keep this fill
    // from counting as an edit.
    m_remplissage = true;
    Memo->setPlainText(lignes.join('\n'));
    m_remplissage = false;
}

bool TDlg132::LireFichierCHX(const std::string& chemin)
{
    platform::TStringList l;
    try {
        l.LoadFromFile(chemin);
    } catch (const platform::Exception& e) {
        platform::MessageAvertissement("Impossible de lire le fichier " + chemin + "\n" + e.what());
        return false;
    }
    QStringList lignes;
    for (const std::string& s : l.Lignes())
        lignes << Q(s);
    // Done without m_remplissage, so the text counts as changed: after a file opened with SB10, OK
    // in file mode offers to save it to FichierCHX. Preparer clears the mark after its own load.
    Memo->setPlainText(lignes.join('\n'));
    return true;
}

// Returns false after a failed write and leaves FichierSale as it was, so OKClick can keep the
// dialog open.
bool TDlg132::SauverFichierCHX()
{
    platform::TStringList l;
    for (std::string& s : Lignes(*Memo))
        l.Add(std::move(s));
    try {
        l.SaveToFile(FichierCHX);
    } catch (const platform::Exception& e) {
        platform::MessageAvertissement("Impossible d'écrire le fichier " + FichierCHX + "\n" + e.what());
        return false;
    }
    FichierSale = false;
    return true;
}

void TDlg132::SB1Click()
{
    // The chooser works on a copy, so a cancel or an invalid index leaves FolioActif alone.
    int32_t folio = FolioActif;
    if (!ChoisirFeuille || !ChoisirFeuille(folio) || !Sch->FolioValide(folio))
        return;
    FolioActif = folio;
    RemplirMemo();
}

void TDlg132::SB10Click()
{
    const std::string chemin = ChoisirFichierOuvrir ? ChoisirFichierOuvrir(ExtractFilePath(FichierCHX)) : "";
    // The file opened is only read: a later save still goes to FichierCHX.
    if (!chemin.empty())
        LireFichierCHX(chemin);
}

void TDlg132::SB12Click()
{
    const std::string chemin = ChoisirFichierSauver ? ChoisirFichierSauver(FichierCHX) : "";
    if (chemin.empty())
        return;
    // Set before saving, because SauverFichierCHX writes to the path in this member; later saves
    // go there too.
    FichierCHX = chemin;
    SauverFichierCHX();
}

void TDlg132::OKClick()
{
    // Runs backwards because a deletion shifts the following commands down by one.
    for (int i = Sch->ListWc.Count() - 1; i >= 0; --i)
        if (const auto* c = Sch->ListWc.Objet<THestrunCommand>(i); c && c->Folio == FolioActif) {
            Sch->ListWc.FreeDelete(i);
            CommandesModifiees = true;
        }
    Option.CIR_UseCHX = RB2->isChecked();
    if (RB1->isChecked()) {
        // The sheet's commands are replaced as a whole, not compared: three old ones and two lines
        // make three deletions and two additions. An empty box adds none.
        for (std::string& l : Lignes(*Memo)) {
            auto* c = new THestrunCommand(FolioActif);
            c->Text = std::move(l);
            Sch->ListWc.Add(c);
            CommandesModifiees = true;
        }
        accept();
        return;
    }
    // From here on the file is in use, and text already saved or never changed needs no question.
    if (!FichierSale) {
        accept();
        return;
    }
    // Yes closes only if the file was written, No closes through reject() so the caller gets a
    // rejected result, and another answer returns to the dialog.
    switch (platform::BoiteMessage().Afficher("", "Le fichier " + FichierCHX + " a été modifié, mais pas sauvé.\n\n" +
                                                      "Sauver ce fichier ?",
                                              platform::IconeMessage::Confirmation,
                                              platform::BoutonsMessage::OuiNonAnnuler)) {
    case platform::ReponseMessage::Oui:
        if (SauverFichierCHX())
            accept();
        break;
    case platform::ReponseMessage::Non: reject(); break;
    default: break;
    }
}
