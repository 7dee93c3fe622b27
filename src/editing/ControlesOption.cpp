/*
 * Builds the named widgets and the ready-made pages of options dialogs, and carries values between
 * those widgets and the option records. Small makers create and name one widget; the page builders
 * assemble them and return plain pointers, while the widgets themselves belong to their Qt
 * parents. A dialog builds its page, fills it with a Montrer function, has its number entries
 * checked by SaisiesValides, then writes the values back with the matching Lire function. Nothing
 * is remembered here between calls: the state is in the widgets and in the caller's records.
 */
#include "editing/ControlesOption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/NomsFichiers.h"
#include "primitives/widgets/MaColorDialog.h"
#include "editing/FichierOptions.h"
#include "primitives/widgets/SaisieNombre.h"

// The parent owns the box, and the layout only places it, so the caller never deletes it. Captions
// go through UTF-8 because they carry accents; the object name is read as Latin-1 and should stay
// plain ASCII.
QCheckBox* Coche(QWidget* parent, const char* nom, const char* texte, QLayout* disposition)
{
    auto* c = new QCheckBox(QString::fromUtf8(texte), parent);
    c->setObjectName(QString::fromLatin1(nom));
    disposition->addWidget(c);
    return c;
}

// Radio buttons with the same parent exclude one another by Qt's default, so each independent
// choice needs its own parent, such as the group boxes used below.
QRadioButton* Radio(QWidget* parent, const char* nom, const char* texte, QLayout* disposition)
{
    auto* r = new QRadioButton(QString::fromUtf8(texte), parent);
    r->setObjectName(QString::fromLatin1(nom));
    disposition->addWidget(r);
    return r;
}

TSaisieNombre* Nombre(QWidget* parent, const char* nom, const char* texte, const char* unite, double min, double max,
                      bool reel, QLayout* disposition)
{
    auto* n = new TSaisieNombre(parent);
    n->setObjectName(QString::fromLatin1(nom));
    n->SetMode(reel ? mReal : mLongint);
    n->SetMin(min);
    n->SetMax(max);
    n->SetNbDecimale(2);
    // A real entry steps by 0.1, an integer one by 1. The two decimals above are set in both
    // modes.
    n->SetInc(reel ? 0.1 : 1);
    n->SetTexte1(texte);
    n->SetTexte2(unite);
    disposition->addWidget(n);
    return n;
}

// Unlike Coche, Radio and Nombre, this adds the label to no layout: the caller places it, usually
// in a row with its button.
QLabel* EtiquetteDossier(QWidget* parent, const char* nom)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setMinimumWidth(330);
    // The path can be selected and copied but not typed over, so the text changes only through
    // code.
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QPushButton* BoutonParcourir(QWidget* parent, const char* nom)
{
    auto* b = new QPushButton(QStringLiteral("Parcourir..."), parent);
    b->setObjectName(QString::fromLatin1(nom));
    // Beside a folder line the spare width belongs to the path, not to the button.
    b->setSizePolicy(QSizePolicy::Fixed, b->sizePolicy().verticalPolicy());
    return b;
}

// The label's text is the value itself: whatever is displayed is what LireDossiers stores, so no
// prefix or shortened path may be shown in it.
std::string Dossier(const QLabel* l)
{
    return l->text().toStdString();
}

void MontrerDossiers(std::span<const TDossierOption> dossiers)
{
    for (const TDossierOption& d : dossiers)
        d.Etiquette->setText(QString::fromStdString(*d.Chemin));
}

// Writes through the pointers of the list, so each string must still exist when the dialog is
// accepted.
void LireDossiers(std::span<const TDossierOption> dossiers)
{
    for (const TDossierOption& d : dossiers)
        *d.Chemin = Dossier(d.Etiquette);
}

// Only the labels change; the stored paths follow at the next LireDossiers, and a cancelled dialog
// leaves them as they were. The first text is kept aside because the next line overwrites it.
void EchangerDossiers(QLabel* un, QLabel* deux)
{
    const QString texte = un->text();
    un->setText(deux->text());
    deux->setText(texte);
}

TPageSouris PageSouris(QDialog* dialogue, const std::function<void()>& roulette)
{
    TPageSouris p{};
    // Created without a parent: the page has no owner until the caller puts it in its tabs.
    p.Page = new QWidget;
    auto* v = new QVBoxLayout(p.Page);
    auto* groupe = new QGroupBox(QStringLiteral("Utilisation de la roulette de la souris"), p.Page);
    auto* vr = new QVBoxLayout(groupe);
    p.RBWheel[0] = Radio(groupe, "RBWheel0", "Aucune", vr);
    p.RBWheel[1] = Radio(groupe, "RBWheel1", "Réglage du zoom écran", vr);
    p.RBWheel[2] = Radio(groupe, "RBWheel2", "Défilement horizontal et vertical", vr);
    // The callback is copied into each connection, so the caller's function object may go away;
    // the dialog as context ends the connections with it. Moving the choice from button 0 to
    // button 2 toggles both, so the callback runs twice and must bear repetition. Filling the page
    // with MontrerSouris can trigger it too.
    for (QRadioButton* r : p.RBWheel)
        QObject::connect(r, &QRadioButton::toggled, dialogue, [roulette] { roulette(); });
    v->addWidget(groupe);
    // A doubled ampersand shows as a single one; alone it would mark a keyboard shortcut.
    auto* zoom = new QGroupBox(QStringLiteral("Zoom ( Roulette && touches +/- )"), p.Page);
    auto* vz = new QVBoxLayout(zoom);
    p.SNKZoom = Nombre(zoom, "SNKZoom", "Facteur de zoom", "", 0.1, 10, true, vz);
    p.CBCentrer = Coche(zoom, "CBCentrer", "Centrer sur le curseur de la souris", vz);
    v->addWidget(zoom);
    auto* menu = new QGroupBox(QStringLiteral("Menu Bouton droit"), p.Page);
    auto* vm = new QVBoxLayout(menu);
    p.CBRelacher = Coche(menu, "CBRelacher", "Rester afficher au relachement", vm);
    v->addWidget(menu);
    v->addStretch(1);
    return p;
}

void MontrerSouris(const TPageSouris& p, const TOptionSouris& o)
{
    // The clamp keeps the index inside the array: a stored 7 checks button 2, a stored -1 button
    // 0. LireSouris then stores that nearest value in place of the old one.
    p.RBWheel[static_cast<size_t>(std::clamp(o.ActionWheel, 0, 2))]->setChecked(true);
    p.SNKZoom->SetValeurR(o.KZoom);
    p.CBCentrer->setChecked(o.Zoom);
    p.CBRelacher->setChecked(o.Relacher);
}

void LireSouris(const TPageSouris& p, TOptionSouris& o)
{
    // With no button checked, ActionWheel keeps its former value.
    for (int i = 0; i < 3; ++i)
        if (p.RBWheel[static_cast<size_t>(i)]->isChecked())
            o.ActionWheel = i;
    o.KZoom = p.SNKZoom->GetValeurR();
    o.Zoom = p.CBCentrer->isChecked();
    o.Relacher = p.CBRelacher->isChecked();
}

// No stretch is added at the end, since rows the caller adds afterwards would fall below it.
TPageEdition PageEdition(const char* note)
{
    TPageEdition p{};
    p.Page = new QWidget;
    p.Disposition = new QVBoxLayout(p.Page);
    p.Disposition->addWidget(new QLabel(QString::fromUtf8(note), p.Page));
    p.CBConfirmerCopie = Coche(p.Page, "CBConfirmerCopie", "Confirmer les opérations de copie", p.Disposition);
    p.SNCoef = Nombre(p.Page, "SNCoef", "Multiplier l'épaisseur des traits par", "", 1, 5, true, p.Disposition);
    p.SNCoef->SetSizeText(240);
    p.CBNoirBlanc = Coche(p.Page, "CBNoirBlanc", "Exporter en Noir && Blanc", p.Disposition);
    return p;
}

void MontrerEdition(const TPageEdition& p, const TOptionEdition& o)
{
    p.CBConfirmerCopie->setChecked(o.Confirmer);
    p.SNCoef->SetValeurR(o.CoefMulTrait);
    p.CBNoirBlanc->setChecked(o.NoirBlanc);
}

void LireEdition(const TPageEdition& p, TOptionEdition& o)
{
    o.Confirmer = p.CBConfirmerCopie->isChecked();
    o.CoefMulTrait = p.SNCoef->GetValeurR();
    o.NoirBlanc = p.CBNoirBlanc->isChecked();
}

TBoutonsOption BoutonsOption(QBoxLayout* principal, const TNomsBoutonsOption& noms)
{
    TBoutonsOption b{};
    auto* boutons = new QHBoxLayout;
    // The buttons start without a parent; they get one when their row joins a layout installed on
    // a widget.
    auto bouton = [](const char* texte, const char* nom) {
        auto* p = new QPushButton(QString::fromUtf8(texte));
        if (nom)
            p->setObjectName(QString::fromLatin1(nom));
        return p;
    };
    b.OK = bouton("OK", noms.OK);
    b.Annuler = bouton("Annuler", noms.Annuler);
    b.Aide = bouton("Aide", noms.Aide);
    b.Initialiser = bouton("Initialiser", noms.Initialiser);
    boutons->addWidget(b.Initialiser);
    // The stretch takes the spare width and so pushes the three buttons after it to the right.
    boutons->addStretch(1);
    for (QPushButton* p : {b.OK, b.Annuler, b.Aide})
        boutons->addWidget(p);
    principal->addLayout(boutons);
    b.OK->setDefault(true);
    return b;
}

// Hands the two new widgets back through edit and parcourir. No click is connected here: the
// caller links the button to ChoisirEditeur.
void GroupeEditeur(QWidget* page, QBoxLayout* disposition, QLineEdit*& edit, QPushButton*& parcourir)
{
    auto* g = new QGroupBox(QStringLiteral("Editeur de texte"), page);
    auto* h = new QHBoxLayout(g);
    edit = new QLineEdit(g);
    edit->setObjectName(QStringLiteral("Edit1"));
    parcourir = BoutonParcourir(g, "Button8");
    h->addWidget(edit);
    h->addWidget(parcourir);
    disposition->addWidget(g);
}

void ChoisirEditeur(QWidget* parent, QLineEdit* edit)
{
    const QString choisi = QFileDialog::getOpenFileName(
        parent, QStringLiteral("Editeur de texte"),
        QString::fromStdString(ExtractFilePath(edit->text().toStdString())), QStringLiteral("Programme (*)"));
    // A cancelled chooser returns an empty string, and the path already entered must survive that.
    if (!choisi.isEmpty())
        edit->setText(choisi);
}

void GroupeTextesVerticaux(QWidget* page, QBoxLayout* disposition, QRadioButton*& rb1, QRadioButton*& rb2,
                           QRadioButton*& rb3)
{
    auto* g = new QGroupBox(QStringLiteral("Impression des textes verticaux"), page);
    auto* gv = new QVBoxLayout(g);
    rb1 = Radio(g, "RB1", "1 - Verticale directe", gv);
    rb2 = Radio(g, "RB2", "2 - Surface virtuelle, transfert direct", gv);
    rb3 = Radio(g, "RB3", "3 - Surface virtuelle, transfert pixel", gv);
    disposition->addWidget(g);
}

TPageSauvegarde PageSauvegarde(const TNomsSauvegarde& noms)
{
    TPageSauvegarde p{};
    p.Page = new QWidget;
    auto* v = new QVBoxLayout(p.Page);
    auto* h = new QHBoxLayout;
    p.CBAuto = Coche(p.Page, noms.Auto, "Sauvegarder automatiquement toutes les", h);
    p.SNMinute = Nombre(p.Page, noms.Minute, "", "minutes.", 1, 60, false, h);
    // The check box to the left already serves as the caption, so the entry's own first text is
    // empty and not displayed.
    p.SNMinute->SetAfficherT1(false);
    h->addStretch();
    v->addLayout(h);
    p.CBSAuto = Coche(p.Page, noms.SAuto, "Confirmer l'enregistrement du fichier", v);
    p.CBCreer = Coche(p.Page, noms.Creer, "Créer plusieurs fichiers de sauvegarde BAK", v);
    p.SNNombre = Nombre(p.Page, noms.Nombre, "Nb de fichiers BAK", "", 1, 10, false, v);
    p.SNNombre->SetSizeText(150);
    p.CBUseRep = Coche(p.Page, noms.UseRep, "Sauvegarder dans un autre dossier", v);
    auto* hb = new QHBoxLayout;
    p.LBak = EtiquetteDossier(p.Page, "LBak");
    p.Parcourir = BoutonParcourir(p.Page, noms.Parcourir);
    hb->addWidget(p.LBak);
    hb->addWidget(p.Parcourir);
    v->addLayout(hb);
    v->addStretch();
    return p;
}

// PageSauvegarde connects no signal, so this has to be called again whenever CBAuto, CBCreer or
// CBUseRep changes. Disabled controls keep their values.
void ActiverSauvegarde(const TPageSauvegarde& p)
{
    p.SNMinute->SetEnabled(p.CBAuto->isChecked());
    p.CBSAuto->setEnabled(p.CBAuto->isChecked());
    p.SNNombre->SetEnabled(p.CBCreer->isChecked());
    p.LBak->setEnabled(p.CBUseRep->isChecked());
    p.Parcourir->setEnabled(p.CBUseRep->isChecked());
}

void MontrerSauvegarde(const TPageSauvegarde& p, const TValeursSauvegarde& v)
{
    p.CBAuto->setChecked(v.Auto);
    p.SNMinute->SetValeurI(v.Minute);
    p.CBSAuto->setChecked(v.SAuto);
    p.CBCreer->setChecked(v.Creer);
    p.SNNombre->SetValeurI(v.Nombre);
    p.CBUseRep->setChecked(v.UseRep);
    // Comes last because it reads the boxes just set. The folder is not part of the record, so the
    // text of LBak is filled separately.
    ActiverSauvegarde(p);
}

// Stops at the first invalid entry, so one OK reports one problem at most. To be called before the
// Lire functions, which do not check ranges themselves.
bool SaisiesValides(std::initializer_list<TSaisieNombre*> saisies)
{
    for (TSaisieNombre* n : saisies)
        if (n && !n->ValeurValide(true))
            return false;
    return true;
}

// Takes two grid columns: with colonne 2 the panel sits in column 2 and its caption in 3, so the
// next pair starts at 4.
TColorPanel* PanneauCouleur(QWidget* page, QGridLayout* grille, int n, const QString& libelle, int ligne, int colonne)
{
    TColorPanel* p = PastilleCouleur(QStringLiteral("ColorPanel%1").arg(n), page);
    grille->addWidget(p, ligne, colonne);
    grille->addWidget(new QLabel(libelle, page), ligne, colonne + 1);
    return p;
}

// The index follows the order of the list: with three buttons and choix 1, the second is set true
// and the others false. ChoixUnParmi must be given the same order to read the same number back.
void CocherUnParmi(std::initializer_list<QRadioButton*> boutons, int choix)
{
    int i = 0;
    for (QRadioButton* b : boutons)
        b->setChecked(i++ == choix);
}

int ChoixUnParmi(std::initializer_list<QRadioButton*> boutons)
{
    int i = 0;
    for (QRadioButton* b : boutons) {
        if (b->isChecked())
            return i;
        ++i;
    }
    // Here i equals the number of buttons, so three unchecked buttons give 2, and an empty list
    // gives -1.
    return i - 1;
}

// Stops at the shorter of the two lists: with 8 panels and 5 colours, the last 3 panels are left
// alone. LireCouleurs pairs them the same way, so both calls need the same order.
void MontrerCouleurs(std::span<TColorPanel* const> panneaux, std::span<const int32_t> couleurs)
{
    for (size_t i = 0; i < std::min(panneaux.size(), couleurs.size()); ++i)
        panneaux[i]->SetColor(couleurs[i]);
}

void LireCouleurs(std::span<TColorPanel* const> panneaux, std::span<int32_t> couleurs)
{
    for (size_t i = 0; i < std::min(panneaux.size(), couleurs.size()); ++i)
        couleurs[i] = panneaux[i]->Color();
}

void MontrerCases(std::span<const TCaseOption> cases)
{
    for (const TCaseOption& c : cases)
        c.Case->setChecked(*c.Valeur);
}

void LireCases(std::span<const TCaseOption> cases)
{
    for (const TCaseOption& c : cases)
        *c.Valeur = c.Case->isChecked();
}

// Lines keep their order, so the combo's current index is also the index in lignes. The caller
// adds the list to a layout.
QComboBox* ListeDeroulante(QWidget* parent, const char* nom, const std::vector<std::string>& lignes)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(nom));
    for (const std::string& l : lignes)
        c->addItem(QString::fromStdString(l));
    return c;
}
