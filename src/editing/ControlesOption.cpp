#include "editing/ControlesOption.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "primitives/widgets/SaisieNombre.h"

QCheckBox* Coche(QWidget* parent, const char* nom, const char* texte, QLayout* disposition)
{
    auto* c = new QCheckBox(QString::fromUtf8(texte), parent);
    c->setObjectName(QString::fromLatin1(nom));
    disposition->addWidget(c);
    return c;
}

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
    n->SetInc(reel ? 0.1 : 1);
    n->SetTexte1(texte);
    n->SetTexte2(unite);
    disposition->addWidget(n);
    return n;
}

QLabel* EtiquetteDossier(QWidget* parent, const char* nom)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setMinimumWidth(330);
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

std::string Dossier(const QLabel* l)
{
    return l->text().toStdString();
}

TPageSouris PageSouris(QDialog* dialogue, const std::function<void()>& roulette)
{
    TPageSouris p{};
    p.Page = new QWidget;
    auto* v = new QVBoxLayout(p.Page);
    auto* groupe = new QGroupBox(QStringLiteral("Utilisation de la roulette de la souris"), p.Page);
    auto* vr = new QVBoxLayout(groupe);
    p.RBWheel[0] = Radio(groupe, "RBWheel0", "Aucune", vr);
    p.RBWheel[1] = Radio(groupe, "RBWheel1", "Réglage du zoom écran", vr);
    p.RBWheel[2] = Radio(groupe, "RBWheel2", "Défilement horizontal et vertical", vr);
    for (QRadioButton* r : p.RBWheel)
        QObject::connect(r, &QRadioButton::toggled, dialogue, [roulette] { roulette(); });
    v->addWidget(groupe);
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

TBoutonsOption BoutonsOption(QBoxLayout* principal)
{
    TBoutonsOption b{};
    auto* boutons = new QHBoxLayout;
    b.OK = new QPushButton(QStringLiteral("OK"));
    b.OK->setObjectName("OK");
    b.Annuler = new QPushButton(QStringLiteral("Annuler"));
    b.Aide = new QPushButton(QStringLiteral("Aide"));
    b.Initialiser = new QPushButton(QStringLiteral("Initialiser"));
    b.Initialiser->setObjectName("Button7");
    boutons->addWidget(b.Initialiser);
    boutons->addStretch(1);
    for (QPushButton* p : {b.OK, b.Annuler, b.Aide})
        boutons->addWidget(p);
    principal->addLayout(boutons);
    b.OK->setDefault(true);
    return b;
}
