#include "layout/editor/Dial108.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/Geometrie.h"
#include "foundation/OptionDossier.h"
#include "layout/editor/ControlesDialogue.h"
#include "layout/model/Bordure.h"
#include "layout/model/Composant.h"
#include "layout/model/Typon.h"
#include "layout/model/UnitesPV.h"
#include "platform/Conversions.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/BoutonsOKAnnulerAide.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/SaisieNombre.h"
#include "primitives/widgets/dlg_sauve.h"


TDlg108::TDlg108(TTypon& zoduv, QWidget* parent) : QDialog(parent), Zoduv(zoduv)
{
    auto* principal = ColonneDialogue(this, "Dlg108", "Créer un contour de carte");
    QGroupBox* modes = CadreRadios(this, {},
                                   {{&RB100, "RB100", "Rectangle de dimensions fixées"},
                                    {&RB101, "RB101", "Rectangle calculé automatiquement"},
                                    {&RB102, "RB102", "Cercle"}},
                                   0);
    CB1 = Nomme(new QCheckBox("Supprimer les bordures déjà existantes"), "CB1");
    modes->layout()->addWidget(CB1);
    principal->addWidget(modes);

    Pages = Nomme(new TJppPageControl, "JppPageControl1");
    // The rectangle's and the circle's "Unité:" rows: centimetres first.
    auto unites = [](QWidget* page, QVBoxLayout* v, QRadioButton*& cm, const char* nomCm, QRadioButton*& pas,
                     const char* nomPas) {
        auto* unite = new QHBoxLayout;
        unite->addWidget(new QLabel("Unité:"));
        cm = Nomme(new QRadioButton("cm"), nomCm);
        pas = Nomme(new QRadioButton("pas"), nomPas);
        cm->setChecked(true);
        GroupeRadios(page, unite, {cm, pas});
        unite->addStretch(1);
        v->addLayout(unite);
    };
    // Fixed rectangle.
    auto* v1 = PageOnglet(Pages, "Rect. fixé");
    unites(v1->parentWidget(), v1, RBc, "RBc", RBp, "RBp");
    SN1 = EntreeNombre("SN1", "Largeur", mReal, 0, 10000, 1, 5, 5, "cm");
    SN2 = EntreeNombre("SN2", "Hauteur", mReal, 1, 10000, 1, 5, 5, "cm");
    v1->addWidget(SN1);
    v1->addWidget(SN2);
    RB3 = Nomme(new QRadioButton("En haut, à gauche de l'espace de travail "), "RB3");
    RB4 = Nomme(new QRadioButton("Origine = coin supérieur gauche du contour"), "RB4");
    RB3->setChecked(true);
    GroupeRadios(v1->parentWidget(), v1, {RB3, RB4});
    v1->addStretch(1);
    // Automatic rectangle.
    auto* v2 = PageOnglet(Pages, "Rect. auto.");
    v2->addWidget(new QLabel("Espace minimum entre les pastilles "));
    SN3 = EntreeNombre("SN3", "( ou pistes ) et le contour", mLongint, 0, 100, 1, 0, 2, "pas");
    SN3->SetSizeText(180);
    v2->addWidget(SN3);
    v2->addWidget(new QLabel("( Rappel : 1 pas = 2.54 mm )"));
    v2->addStretch(1);
    // Circle.
    auto* v3 = PageOnglet(Pages, "Cercle");
    unites(v3->parentWidget(), v3, RB31, "RB31", RB30, "RB30");
    SN30 = EntreeNombre("SN30", "Rayon", mReal, 0, 10000, 1, 2, 5, "cm");
    SN31 = EntreeNombre("SN31", "Nombre de segment", mLongint, 1, 100, 2, 0, 20, "");
    SN31->SetSizeText(130);
    SN30->SetSizeText(130);
    v3->addWidget(SN30);
    v3->addWidget(SN31);
    v3->addWidget(new QLabel("( L'origine sera le centre du cercle )"));
    v3->addStretch(1);
    principal->addWidget(Pages);

    const TBoutonsOKAnnulerAide boutons = LigneOKAnnulerAide(principal);

    for (QRadioButton* r : {RB100, RB101, RB102})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                ModeClick();
        });
    for (QRadioButton* r : {RBc, RBp, RB31, RB30})
        connect(r, &QRadioButton::toggled, this, [this] { UniteClick(); });
    connect(Pages, &QTabWidget::currentChanged, this, [this](int page) { PageChange(page); });
    RelierOKAnnulerAide(this, boutons, "dlg_contour", [this] { OK(); });
    FormShow();
}

TDlg108::~TDlg108() { EcrireDlgControle(this, GetFichierIni(FichierIniOptions)); }

void TDlg108::FormShow()
{
    if (ExisteDlgControle(this, GetFichierIni(FichierIniOptions)))
        LireDlgControle(this, GetFichierIni(FichierIniOptions));
    // The automatic rectangle is measured on pads and tracks: components
    // without a pad give it nothing to enclose, like an empty layout.
    bool auto_ = Zoduv.LSeg.Count() > 0;
    for (int i = 0; !auto_ && i < Zoduv.LCom.Count(); ++i)
        if (const TComposant* c = Zoduv.LCom.GetComposant(i))
            auto_ = c->LPa.Count() > 0;
    RB101->setEnabled(auto_);
    Pages->setTabVisible(1, auto_);
    if (!auto_ && RB101->isChecked())
        RB100->setChecked(true);
    CB1->setEnabled(Zoduv.LBor.Count() > 0);
    if (!CB1->isEnabled())
        CB1->setChecked(false);
    ModeClick();
    UniteClick();
}

void TDlg108::ModeClick()
{
    Pages->setCurrentIndex(RB102->isChecked() ? 2 : RB101->isChecked() ? 1 : 0);
}

void TDlg108::PageChange(int page)
{
    QRadioButton* r = page == 2 ? RB102 : page == 1 ? RB101 : RB100;
    if (r->isEnabled() && !r->isChecked())
        r->setChecked(true);
}

void TDlg108::UniteClick()
{
    SN1->SetTexte2(RBc->isChecked() ? "cm" : "pas");
    SN2->SetTexte2(RBc->isChecked() ? "cm" : "pas");
    SN30->SetTexte2(RB31->isChecked() ? "cm" : "pas");
}

int32_t TDlg108::Longueur(double valeur, bool cm) const
{
    return cm ? platform::Round(valeur * 1000) : Conversion_Pas_100mm(valeur);
}

void TDlg108::OK()
{
    const bool fixe = RB100->isChecked(), autom = RB101->isChecked() && RB101->isEnabled(), cercle = RB102->isChecked();
    if (fixe && (!SN1->ValeurValide(true) || !SN2->ValeurValide(true)))
        return;
    if (autom && !SN3->ValeurValide(true))
        return;
    if (cercle && (!SN30->ValeurValide(true) || !SN31->ValeurValide(true)))
        return;
    // An outline past the board's bound of borders is refused, the dialog
    // left open for another choice.
    const bool remplacer = CB1->isChecked() && CB1->isEnabled();
    const int64_t nouvelles = cercle ? std::max(SN31->GetValeurI(), 0) : 4;
    if (!Zoduv.PeutAjouter({.Bordures = nouvelles - (remplacer ? Zoduv.LBor.Count() : 0)}))
        return;
    if (CB1->isChecked() && CB1->isEnabled())
        Zoduv.LBor.FreeObjetPointe();
    if (fixe) {
        const int32_t w = Longueur(SN1->GetValeurR(), RBc->isChecked());
        const int32_t h = Longueur(SN2->GetValeurR(), RBc->isChecked());
        TPoint p{0, 0};
        if (w >= 1 && h >= 1) {
            if (RB3->isChecked()) {
                const T1Feuille& f = *Zoduv.Div->Feuille;
                p = {f.MargeG + 1016, f.MargeH + 1016};
                ForcerPointAuPas(p, 254);
                Origine = p;
            } else {
                p = Origine;
            }
        }
        CreerRectangleBordure(p, {p.X + w, p.Y + h}, Zoduv.LBor);
    } else if (autom) {
        TTaille s, r;
        Zoduv.CalculerRectSegment(s);
        Zoduv.CalculerRectPastille(r);
        r = {std::min(r.Xmin, s.Xmin), std::min(r.Ymin, s.Ymin), std::max(r.Xmax, s.Xmax), std::max(r.Ymax, s.Ymax)};
        const int32_t m = SN3->GetValeurI() * 254;
        const TPoint p{r.Xmin - m, r.Ymin - m};
        const int32_t largeur = r.Xmax - r.Xmin + 2 * m, hauteur = r.Ymax - r.Ymin + 2 * m;
        Origine = {p.X, p.Y + hauteur};
        CreerRectangleBordure(p, {p.X + largeur, p.Y + hauteur}, Zoduv.LBor);
    } else if (cercle) {
        const double rayon = Longueur(SN30->GetValeurR(), RB31->isChecked());
        const int n = SN31->GetValeurI();
        const double a = 2 * std::numbers::pi / n;
        auto point = [&](int i) {
            return TPoint{platform::Round(rayon * std::cos(i * a)), platform::Round(rayon * std::sin(i * a))};
        };
        for (int i = 0; i < n; ++i) {
            auto* b = new TBordure(point(i), point(i + 1));
            b->Deplacer(Origine);
            Zoduv.LBor.Add(b);
        }
    }
    accept();
}
