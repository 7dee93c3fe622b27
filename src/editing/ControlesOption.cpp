#include "editing/ControlesOption.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>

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
    return b;
}

std::string Dossier(const QLabel* l)
{
    return l->text().toStdString();
}
