/*
 * Edits one symbol over four pages: its fields, its pins, its Hestrun parameters and its other
 * properties. FormShow loads the controls from S, and the user's changes stay in the controls and
 * in m_police, the working copies of the four field fonts, until OK writes them all back;
 * cancelling therefore leaves the symbol as it was. Fields 3 and 4 are closed for a supply symbol,
 * a state FormShow records in SymboleAlim and OK relies on. The handlers in between act on the
 * edit boxes and the working fonts, never on the symbol's own values.
 */
#include "schematic/editor/Dial109.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "primitives/widgets/AidesFenetres.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/SaisieNombre.h"
#include "schematic/editor/Dial120.h"
#include "schematic/editor/DialObjet.h"
#include "schematic/model/Broche.h"
#include "schematic/model/Symbole.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

const char* const PoliceVarnosti = "varnosti cao";

} // namespace

TDlg109::TDlg109(TSymbole& s, QWidget* parent) : QDialog(parent), S(s)
{
    auto* v = ColonneDialogue(this, "Dlg109", QStringLiteral("Modifier un symbole"));
    Pages = new TJppPageControl;
    Pages->setObjectName("Pages");
    v->addWidget(Pages);

    // ---- "Champs"
    {
        auto* page = new QWidget;
        auto* g = new QGridLayout(page);
        // The empty first entry lets the captions, the widget arrays and S.Champ share the same
        // indices, 1 to 4.
        const char* titres[] = {"", "Nom", "Valeur", "Riroreraz", "Riroreraz CMS"};
        for (int i = 1; i <= 4; ++i) {
            LabelChamp[i] = new QLabel(QString::fromUtf8(titres[i]));
            Edit[i] = new QLineEdit;
            Edit[i]->setObjectName(QStringLiteral("Edit%1").arg(i));
            // The field number travels with the widget, so SB_OhmClick can go from the focused box
            // back to its field. Edit101 and Edit104 carry no such property, which reads as 0 and
            // is refused there.
            Edit[i]->setProperty("Tag", i);
            SuivrePoliceVarnosti(Edit[i]);
            Edit[i]->setMinimumWidth(200);
            CBVisible[i] = new QCheckBox("Visible");
            CBVisible[i]->setObjectName(QStringLiteral("CB%1_3").arg(i));
            Button[i] = new QPushButton("+ ...");
            Button[i]->setObjectName(QStringLiteral("Button%1").arg(i));
            Button[i]->setAutoDefault(false);
            g->addWidget(LabelChamp[i], i - 1, 0);
            g->addWidget(Edit[i], i - 1, 1);
            g->addWidget(CBVisible[i], i - 1, 2);
            g->addWidget(Button[i], i - 1, 3);
            connect(Button[i], &QPushButton::clicked, this, [this, i] { ButtonPoliceClick(i); });
            // clicked reports user actions only, not setChecked, which is why FormShow calls
            // SetBtnVisible itself.
            connect(CBVisible[i], &QCheckBox::clicked, this, [this] { SetBtnVisible(); });
        }
        auto outil = [](const char* nom, const char* texte, const char* indice) {
            auto* b = new QToolButton;
            b->setObjectName(nom);
            b->setText(QString::fromUtf8(texte));
            b->setToolTip(QString::fromUtf8(indice));
            // SB_OhmClick works on the widget that has the focus, so the button must never take it
            // from the edit box.
            b->setFocusPolicy(Qt::NoFocus);
            return b;
        };
        SB1 = outil("SB1", "C", "Coller le nom depuis Voir");
        SB2 = outil("SB2", "C", "Coller le nom depuis Voir");
        SB10 = outil("SB10", "...", "Choisir l'riroreraz");
        SB11 = outil("SB11", "...", "Choisir l'riroreraz");
        g->addWidget(SB1, 2, 4);
        g->addWidget(SB10, 2, 5);
        g->addWidget(SB2, 3, 4);
        g->addWidget(SB11, 3, 5);
        auto* ohm = new QHBoxLayout;
        ohm->addWidget(new QLabel("Pour ajouter le symbole Ohm  --->"));
        SB_Ohm = outil("SB_Ohm", "Ω", "ajouter le symbole Ohm");
        ohm->addWidget(SB_Ohm);
        ohm->addStretch(1);
        g->addLayout(ohm, 4, 0, 1, 4);
        CB_align = new QCheckBox("Aligner les champs sous le champ 1");
        CB_align->setObjectName("CB_align");
        g->addWidget(CB_align, 5, 0, 1, 4);
        LabelDossier = new QLabel;
        LabelFichier = new QLabel;
        LabelTechno = new QLabel;
        LabelInfo = new QLabel;
        int r = 6;
        for (QLabel* l : {LabelDossier, LabelFichier, LabelTechno, LabelInfo})
            g->addWidget(l, r++, 0, 1, 4);
        g->setRowStretch(r, 1);
        connect(SB1, &QToolButton::clicked, this, [this] { CollerClick(3); });
        connect(SB2, &QToolButton::clicked, this, [this] { CollerClick(4); });
        connect(SB10, &QToolButton::clicked, this, [this] { ChoisirClick(3); });
        connect(SB11, &QToolButton::clicked, this, [this] { ChoisirClick(4); });
        connect(SB_Ohm, &QToolButton::clicked, this, [this] { SB_OhmClick(); });
        Pages->addTab(page, "Champs");
    }
    // ---- "Broches"
    {
        auto* page = new QWidget;
        auto* l = new QVBoxLayout(page);
        CB1 = new QCheckBox("Afficher les numéros");
        CB2 = new QCheckBox("Afficher les noms");
        CB3 = new QCheckBox("Afficher les broches d'alimentation");
        CB4 = new QCheckBox("Positionner les noms en face des broches");
        const char* noms[] = {"CB1", "CB2", "CB3", "CB4"};
        int i = 0;
        for (QCheckBox* c : {CB1, CB2, CB3, CB4}) {
            c->setObjectName(noms[i++]);
            l->addWidget(c);
        }
        auto* porte = new QHBoxLayout;
        Label7 = new QLabel("Porte utilisée:");
        CoB1 = new QComboBox;
        CoB1->setObjectName("CoB1");
        porte->addWidget(Label7);
        porte->addWidget(CoB1);
        porte->addStretch(1);
        l->addLayout(porte);
        l->addStretch(1);
        Pages->addTab(page, "Broches");
    }
    // ---- "Hestrun"
    {
        auto* page = new QWidget;
        auto* l = new QVBoxLayout(page);
        Label18 = new QLabel("Liste des paramètres");
        Label11 = new QLabel;
        Label11->setObjectName("Label11");
        ST = new QTableWidget(0, 3);
        ST->setObjectName("ST");
        ST->setHorizontalHeaderLabels({"Paramètre", "Nom", "Valeur"});
        ST->verticalHeader()->hide();
        ST->setColumnWidth(0, 70);
        ST->setColumnWidth(1, 247);
        ST->setColumnWidth(2, 100);
        l->addWidget(Label18);
        l->addWidget(Label11);
        l->addWidget(ST, 1);
        Pages->addTab(page, "Hestrun");
    }
    // ---- "Autre"
    {
        auto* page = new QWidget;
        auto* g = new QGridLayout(page);
        Edit101 = new QLineEdit;
        Edit101->setObjectName("Edit101");
        Edit104 = new QLineEdit;
        Edit104->setObjectName("Edit104");
        SN1 = new TSaisieNombre;
        SN1->setObjectName("SN1");
        SN1->SetMode(mReal);
        SN1->SetNbDecimale(2);
        SN1->SetNegatif(false);
        SN1->SetMin(0);
        SN1->SetAfficherT1(false);
        SN1->SetTexte2("€");
        SN1->SetAfficherT2(true);
        CBc = new QCheckBox("Modifier la couleur du symbole");
        CBc->setObjectName("CBc");
        ColorPanel2 = new TColorPanel;
        ColorPanel2->setObjectName("ColorPanel2");
        ColorPanel2->setFixedSize(40, 20);
        // Disabled by hand to match the unticked CBc, since toggled will only report later
        // changes.
        ColorPanel2->setEnabled(false);
        g->addWidget(new QLabel("Abréviation"), 0, 0);
        g->addWidget(Edit101, 0, 1);
        g->addWidget(new QLabel("Commentaire"), 1, 0);
        g->addWidget(Edit104, 1, 1);
        g->addWidget(new QLabel("Prix"), 2, 0);
        g->addWidget(SN1, 2, 1);
        g->addWidget(CBc, 3, 0);
        g->addWidget(ColorPanel2, 3, 1, Qt::AlignLeft);
        g->setRowStretch(4, 1);
        connect(CBc, &QCheckBox::toggled, ColorPanel2, &QWidget::setEnabled);
        Pages->addTab(page, "Autre");
    }
    AjouterBoutonsDialogue(this, v, "dlg_modif_symbole", [this] { OK(); });

    // The picker sits behind a hook, called by ChoisirClick with the name currently in the box.
    ChoisirEmpreinte = [this](const std::string& actuel) { return ChoisirRirorerazPour(&S, actuel); };
    FormShow();
}

void TDlg109::SetPoliceEdit()
{
    // Only the font family is applied to the boxes. The other attributes stay in m_police, so a
    // large font on the drawing doesn't change the size of the dialog.
    for (int i = 1; i <= 4; ++i) {
        QFont f = Edit[i]->font();
        f.setFamily(Q(m_police[i].Nom));
        Edit[i]->setFont(f);
    }
}

void TDlg109::FormShow()
{
    for (int i = 1; i <= 4; ++i) {
        // From here on the font changes go to this copy; S.Champ gets them back in OK.
        m_police[i] = S.Champ[i].Police;
        SetTexteVarnosti(Edit[i], S.Champ[i].Text);
        CBVisible[i]->setChecked(S.Champ[i].Visible);
    }
    SetPoliceEdit();
    LabelDossier->setText(Q("Dossier: " + S.Divers.Path));
    LabelFichier->setText(Q("Fichier: " + S.Divers.Name + ".kmg"));
    LabelTechno->setText(Q("Technologie: " + TexteTypeT(S.Technologie())));
    LabelInfo->setText(Q("Information: " + S.TexteSpecial()));
    CB1->setChecked(S.Divers.AfficherNumeroBroche);
    CB2->setChecked(S.Divers.AfficherNomBroche);
    CB3->setChecked(S.Divers.AfficherAlim);
    // Without supply pins the box is greyed but keeps the stored setting, which OK then writes
    // back unchanged.
    CB3->setEnabled(S.NombreBrocheAlim() > 0);
    // This box asks for a single action on OK and reflects no stored setting, so it starts
    // unticked.
    CB4->setChecked(false);
    CoB1->clear();
    // With a single gate there is nothing to choose: the combo stays empty and disabled, and OK
    // tests the label's enabled state to know it.
    const bool portes = S.NombrePorte() > 1;
    Label7->setEnabled(portes);
    CoB1->setEnabled(portes);
    if (portes) {
        // Gates are added from 0 in order, so the combo index is the gate number that PorteActive
        // holds and ChangerPorte takes.
        for (int32_t g = 0; g < S.NombrePorte(); ++g)
            CoB1->addItem(Q(S.TextePorte(g)));
        CoB1->setCurrentIndex(S.Divers.PorteActive);
    }
    Edit101->setText(Q(S.Divers.Designator));
    Edit104->setText(Q(S.Divers.Commentaire));
    // Prix is an integer number of hundredths: 250 is shown as 2.50.
    SN1->SetValeurR(S.Divers.Prix / 100.0);
    // Without parameters the table is hidden, and the labels show either the string to add or a
    // notice that there is nothing. With parameters, the string goes above the table.
    if (S.LHe.Count() == 0) {
        ST->hide();
        if (!S.ChaineHestrun.empty()) {
            Label18->setText("Chaîne à ajouter");
            Label11->setText(Q(S.ChaineHestrun));
            Label11->setContentsMargins(24, 0, 0, 0);
            Label11->show();
        } else {
            Label18->setText("Aucun paramètre Hestrun");
            Label11->hide();
        }
    } else {
        Label11->setText(Q("( Chaîne à ajouter: " + S.ChaineHestrun + " )"));
        ST->setRowCount(S.LHe.Count());
        for (int i = 0; i < S.LHe.Count(); ++i) {
            const THestrun* h = S.Hestrun(i);
            // The first two columns identify the parameter and are read-only. Only the value
            // column can be edited, and OK reads it back row by row, row i being parameter i; the
            // rows must therefore keep the order of S.LHe.
            auto fixe = [](const std::string& t) {
                auto* c = new QTableWidgetItem(Q(t));
                c->setFlags(c->flags() & ~Qt::ItemIsEditable);
                return c;
            };
            ST->setItem(i, 0, fixe(std::to_string(i + 1) + " (" + h->Chaine + ")"));
            ST->setItem(i, 1, fixe(h->Nom));
            // The table takes ownership of the items it is given, so none is deleted here.
            ST->setItem(i, 2, new QTableWidgetItem(Q(h->Valeur)));
        }
    }
    SymboleAlim = S.IsAlim();
    for (int i : {3, 4}) {
        LabelChamp[i]->setEnabled(!SymboleAlim);
        // The notice replaces the text in the box only. OK must not store it, and for that reason
        // clears these two fields instead of reading them when SymboleAlim is set.
        if (SymboleAlim) {
            Edit[i]->setText("Inutilisé: Alimentation");
            Edit[i]->setEnabled(false);
        }
    }
    // The state at opening is kept because OK overwrites the abbreviation before deciding whether
    // to warn.
    SymboleCI = S.Divers.Designator == "CI";
    SetBtnVisible();
}

void TDlg109::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // ChampActif is read when the window appears, so a value set after construction still counts.
    // Outside 1 to 4, or on a disabled box, the focus is left where Qt puts it. The range test
    // must come first, as it protects the array access.
    if (ChampActif >= 1 && ChampActif <= 4 && Edit[ChampActif]->isEnabled())
        Edit[ChampActif]->setFocus();
}

void TDlg109::SetBtnVisible()
{
    // A font can be chosen only for a field that is shown.
    for (int i = 1; i <= 4; ++i)
        Button[i]->setEnabled(CBVisible[i]->isChecked());
}

void TDlg109::ButtonPoliceClick(int champ)
{
    // The font dialog edits a copy, so cancelling it leaves the working font as it was. The text
    // being typed is passed along with it.
    TPolice p = m_police[champ];
    if (!EditerPoliceObjet || !EditerPoliceObjet(this, p, true, true, TexteVarnosti(Edit[champ])))
        return;
    m_police[champ] = p;
    SetPoliceEdit();
}

void TDlg109::SB_OhmClick()
{
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // The focus may be on no widget, on one that is not a line edit, or in another window; each
    // case ends in the same message.
    if (!e || e->window() != this) {
        platform::MessageAvertissement("Aucun champ actif.");
        return;
    }
    const int tag = e->property("Tag").toInt();
    if (tag < 1 || tag > 4 || !IsPoliceCAOVarnosti(e))
        return;
    QFont f = e->font();
    f.setFamily(PoliceVarnosti);
    e->setFont(f);
    AjouterSigneOhm(e);
    // The working font must follow the box: otherwise OK would store the former family with the
    // new sign, and the next SetPoliceEdit would put that family back in the box.
    m_police[tag].Nom = PoliceVarnosti;
}

void TDlg109::CollerClick(int champ)
{
    const QString t = QApplication::clipboard()->text();
    // An empty clipboard, or one without text, doesn't erase the field, and the notice of a supply
    // symbol is not overwritten.
    if (!t.isEmpty() && Edit[champ]->isEnabled())
        Edit[champ]->setText(t);
}

void TDlg109::ChoisirClick(int champ)
{
    if (!ChoisirEmpreinte || !Edit[champ]->isEnabled())
        return;
    const std::string nom = ChoisirEmpreinte(Edit[champ]->text().toStdString());
    // An empty name means nothing was picked, so the field keeps its text.
    if (!nom.empty())
        Edit[champ]->setText(Q(nom));
}

void TDlg109::OK()
{
    // The price is checked before the first write: when it is refused, the dialog stays open and
    // the symbol has not been touched.
    if (!SN1->ValeurValide(true))
        return;
    for (int i = 1; i <= 4; ++i)
        S.Champ[i].Police = m_police[i];
    // Texts are read through TexteVarnosti, the counterpart of the SetTexteVarnosti used when
    // loading; a plain text() would bypass that pair.
    S.Champ[1].Text = TexteVarnosti(Edit[1]);
    S.Champ[2].Text = TexteVarnosti(Edit[2]);
    if (SymboleAlim) {
        for (int i : {3, 4}) {
            S.Champ[i].Text.clear();
            S.Champ[i].Visible = false;
        }
    } else {
        for (int i : {3, 4}) {
            S.Champ[i].Text = TexteVarnosti(Edit[i]);
            S.Champ[i].Visible = CBVisible[i]->isChecked();
        }
    }
    S.Champ[1].Visible = CBVisible[1]->isChecked();
    S.Champ[2].Visible = CBVisible[2]->isChecked();
    // Alignment comes after the fonts, texts and visibility have been stored, so it works on the
    // new fields and not on the old ones.
    if (CB_align->isChecked())
        S.PlacerChampSousChamp1(false);
    S.Divers.AfficherNumeroBroche = CB1->isChecked();
    S.Divers.AfficherNomBroche = CB2->isChecked();
    S.Divers.AfficherAlim = CB3->isChecked();
    // The gate is changed only when another one is selected. An empty combo gives -1 and is left
    // out.
    if (Label7->isEnabled() && CoB1->currentIndex() >= 0 && CoB1->currentIndex() != S.Divers.PorteActive)
        S.ChangerPorte(CoB1->currentIndex());
    // Placed after the gate change, so the names are repositioned with the new gate in force.
    if (CB4->isChecked())
        S.ReplacerNomBroche();
    // When the table was hidden for lack of parameters both counts are 0 and nothing is read. A
    // cell without an item leaves its parameter's value alone.
    for (int i = 0; i < S.LHe.Count() && i < ST->rowCount(); ++i)
        if (const QTableWidgetItem* c = ST->item(i, 2))
            S.Hestrun(i)->Valeur = c->text().toStdString();
    S.Divers.Designator = Edit101->text().toStdString();
    S.Divers.Commentaire = Edit104->text().toStdString();
    // Rounding keeps the hundredths exact: in double arithmetic 2.3 * 100 falls just below 230,
    // and truncation would store 229.
    S.Divers.Prix = platform::Round(SN1->GetValeurR() * 100);
    // The comparison is exact and applies only to symbols that opened as "CI": changing it to "ci"
    // warns, while going from "R" to "U" doesn't. The message is for information, as the new
    // abbreviation is already stored.
    if (SymboleCI && S.Divers.Designator != "CI")
        platform::MessageAvertissement(
            "Attention, ce symbole ne sera plus considéré comme Circuit Intégré.\nSon abréviation \"CI\" a été "
            "modifiée.\n\nVoir l'aide (Menu Outils|Aide) pour plus de détails.");
    // The panel is not loaded with the symbol's present colour, so its value counts only when the
    // box is ticked.
    if (CBc->isChecked())
        S.ModifierColor(ColorPanel2->Color());
    // Runs last, once every field, gate and colour change is in the symbol.
    S.VerifChamp();
    accept();
}
