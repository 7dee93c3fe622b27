/*
 * Builds a two-pad component, a resistor or a capacitor, from a few controls and shows it live in
 * a small preview. The controls are read into Genre, the lengths H, V, E and R, and the model pad;
 * Geometrie turns these into pad positions, contours and circles, and ImPaint draws a centred copy
 * of the result. A change handler therefore reads its controls first and redraws afterwards. OK
 * reads everything again, rebuilds the geometry and completes the names and field positions before
 * accepting.
 */
#include "layout/editor/Dial106.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editing/PreparationApercu.h"
#include "foundation/OptionDossier.h"
#include "foundation/Texte.h"
#include "layout/editor/ControlesDialogue.h"
#include "layout/editor/FormesPastilleDialogue.h"
#include "layout/editor/Option.h"
#include "layout/model/Composant.h"
#include "layout/model/Pastille.h"
#include "layout/model/canvasExt_PV0.h"
#include "layout/model/widgets/FormesPastille.h"
#include "platform/Conversions.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/canvasExt_CAO.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/BoutonsOKAnnulerAide.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/SaisieNombre.h"
#include "primitives/widgets/ScrollBoxPaint.h"
#include "primitives/widgets/dlg_sauve.h"

TDlg106::TDlg106(QWidget* parent)
    : QDialog(parent), m_composant(std::make_unique<TComposant>()), m_modele(std::make_unique<TPastille>())
{
    setObjectName("Dlg106");
    setWindowTitle("Définir une résistance ou un condensateur");
    auto* principal = new QVBoxLayout(this);
    auto* haut = new QHBoxLayout;
    PageControl1 = Nomme(new TJppPageControl, "PageControl1");
    haut->addWidget(PageControl1);
    Im = Nomme(new TScrollBoxPaint, "Im");
    Im->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Im->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Im->setFrameShape(QFrame::NoFrame);
    Im->setFixedSize(200, 200);
    haut->addWidget(Im);
    principal->addLayout(haut);

    auto* lc = PageOnglet(PageControl1, "Composant");
    lc->addWidget(new QLabel("Modèle:"));
    RB5 = Nomme(new QRadioButton("Résistance"), "RB5");
    RB6 = Nomme(new QRadioButton("Condensateur"), "RB6");
    GroupeRadios(this, lc, {RB5, RB6}, [this] { RB5Click(); });
    lc->addWidget(new QLabel("Forme:"));
    RB10 = Nomme(new QRadioButton("Rectangulaire"), "RB10");
    RB11 = Nomme(new QRadioButton("Axiale"), "RB11");
    RB12 = Nomme(new QRadioButton("Radiale"), "RB12");
    GroupeRadios(this, lc, {RB10, RB11, RB12}, [this] { RB5Click(); });
    lc->addStretch(1);

    auto* ld = PageOnglet(PageControl1, "Dimension");
    ld->addWidget(new QLabel("Dimensions du contour"));
    SN100 = EntreeNombre("SN100", "Horizontale", mReal, 1, 100, 0.5, 2, 4, "pas");
    SN110 = EntreeNombre("SN110", "Verticale", mReal, 1, 100, 0.5, 2, 2, "pas");
    Label_C = Nomme(new QLabel, "Label_C");
    ld->addWidget(SN100);
    ld->addWidget(SN110);
    ld->addWidget(Label_C);
    ld->addWidget(new QLabel("Ecartement des pastilles"));
    SN120 = EntreeNombre("SN120", "Ecartement", mReal, 1, 100, 0.5, 2, 4, "pas");
    Label_P = Nomme(new QLabel, "Label_P");
    ld->addWidget(SN120);
    ld->addWidget(Label_P);
    ld->addStretch(1);
    // LirePas has to run before the redraw, since Geometrie works from H, V, E and R and does not
    // look at the number fields.
    for (TSaisieNombre* sn : {SN100, SN110, SN120})
        sn->OnChange = [this](QObject*) {
            LirePas();
            Redessiner();
        };

    auto* pastille = new QWidget;
    auto* lp = new QGridLayout(pastille);
    CB10 = Nomme(new QCheckBox("Forme coté cuivre = Forme coté composants"), "CB10");
    lp->addWidget(CB10, 0, 0, 1, 2);
    CreerFormesPastille({&CBox11, &CBox12, &CBox13}, {&SN1, &SN2, &SN3, &SN4, &SN5, &SN6}, 2, 0.8);
    lp->addWidget(new QLabel("Côté cuivre"), 1, 0);
    lp->addWidget(CBox11, 2, 0);
    lp->addWidget(SN1, 3, 0);
    lp->addWidget(SN2, 4, 0);
    lp->addWidget(new QLabel("Côté composants"), 1, 1);
    lp->addWidget(CBox12, 2, 1);
    lp->addWidget(SN3, 3, 1);
    lp->addWidget(SN4, 4, 1);
    lp->setRowStretch(5, 1);
    PageControl1->addTab(pastille, "Pastille");

    auto* lpe = PageOnglet(PageControl1, "Perçage");
    lpe->addWidget(new QLabel("Trou de perçage"));
    lpe->addWidget(CBox13);
    lpe->addWidget(SN5);
    lpe->addWidget(SN6);
    lpe->addStretch(1);

    auto* lg = PageOnglet(PageControl1, "Grille");
    RB100 = Nomme(new QRadioButton("Point"), "RB100");
    RB101 = Nomme(new QRadioButton("Ligne continue"), "RB101");
    RB102 = Nomme(new QRadioButton("Ligne pointillée"), "RB102");
    GroupeRadios(this, lg, {RB100, RB101, RB102}, [this] {
        StyleGrille = RB100->isChecked() ? 0 : RB102->isChecked() ? 2 : 1;
        Redessiner();
    });
    lg->addStretch(1);

    const TBoutonsOKAnnulerAide boutons = LigneOKAnnulerAide(principal);
    RelierOKAnnulerAide(this, boutons, "dlg_rc", [this] { OK(); });

    // FormCreate: the generated component and the model pad.
    TComposant& c = *m_composant;
    // Geometrie addresses pads 0 and 1 without testing the count, so both must be in the list
    // before its first call.
    for (int32_t n = 1; n <= 2; ++n) {
        auto* p = new TPastille;
        p->Numero = n;
        c.LPa.Add(p);
    }
    c.Divers.Face = 3;
    c.Champ(1).Visible = true;
    c.Champ(2).Text = "Valeur";
    c.Champ(2).Visible = true;
    c.Divers.Designator = "C";
    c.Origine = {0, 0};
    c.Champ(1).Pos = {0, 0};
    c.PlacerChampSousChamp1();
    // The number and the face of the model pad stay as set here, but its dimensions and FaceIdem
    // are replaced by LirePastilles at the end of the constructor.
    TPastille& m = *m_modele;
    m.Numero = 1;
    m.Face = 3;
    m.FaceIdem = true;
    m.DimCu = {200, 200, fRonde};
    m.DimCo = {200, 200, fRonde};
    m.DimTP = {80, 80, fRonde};
    // Qt emits activated on a user's choice and not on setCurrentIndex, so selecting item 0 here
    // triggers nothing. In the handler InitDim comes after LirePastilles because it sets up the
    // number fields from the shapes just stored in m_modele.
    for (QComboBox* cb : {CBox11, CBox12, CBox13}) {
        cb->setCurrentIndex(0);
        connect(cb, &QComboBox::activated, this, [this] {
            LirePastilles();
            InitDim();
            Redessiner();
        });
    }
    for (TSaisieNombre* sn : {SN1, SN2, SN3, SN4, SN5, SN6})
        sn->OnChange = [this](QObject*) {
            LirePastilles();
            Redessiner();
        };
    connect(CB10, &QCheckBox::clicked, this, [this] {
        LirePastilles();
        Redessiner();
    });
    // The painting is skipped when the preview has no canvas to give.
    Im->OnPaint = [this](QObject*) {
        if (platform::TCanvas* cv = Im->GetCanvas())
            ImPaint(*cv);
    };
    Im->OnMouseDown = [this](uint8_t, int, int) { ImClic(); };

    // Saved control states are restored when there are some; otherwise a rectangular capacitor
    // with a continuous grid is the starting point. StyleGrille is not a control, so it has to be
    // derived again from the restored radio buttons.
    if (ExisteDlgControle(this, GetFichierIni(FichierIniOptions))) {
        LireDlgControle(this, GetFichierIni(FichierIniOptions));
        StyleGrille = RB100->isChecked() ? 0 : RB102->isChecked() ? 2 : 1;
    } else {
        RB6->setChecked(true);
        RB10->setChecked(true);
        RB101->setChecked(true);
        CB10->setChecked(true);
        StyleGrille = 1;
    }
    // The restored state may leave both models unticked; the capacitor is then chosen. RB5Click
    // does the same for the forms, so Genre is read from a complete selection.
    if (!RB5->isChecked() && !RB6->isChecked())
        RB6->setChecked(true);
    RB5Click();
    LirePas();
    LirePastilles();
    InitDim();
    Geometrie();
}

// The controls are children of the dialog and are destroyed later, by the base class, so they can
// still be read here.
TDlg106::~TDlg106() { EcrireDlgControleEnFermant(this); }

void TDlg106::InitDim()
{
    InitDimSN(m_modele->DimCu, SN1, SN2);
    InitDimSN(m_modele->DimCo, SN3, SN4);
    InitDimSN(m_modele->DimTP, SN5, SN6);
}

// Serves both radio groups, model and form. It first brings the form back to one the model allows,
// then adapts the captions, and only then reads Genre, so that the redraw uses a valid
// combination. The vertical dimension is disabled for RB12 because those outlines are circles,
// sized by R alone.
void TDlg106::RB5Click()
{
    const bool resistance = RB5->isChecked();
    // A resistor has no rectangular kind.
    if (resistance && RB10->isChecked())
        RB11->setChecked(true);
    if (!RB10->isChecked() && !RB11->isChecked() && !RB12->isChecked())
        (resistance ? RB11 : RB10)->setChecked(true);
    RB10->setVisible(!resistance);
    RB12->setText(resistance ? "Verticale" : "Radiale");
    SN110->SetEnabled(!RB12->isChecked());
    LireGenre();
    Redessiner();
}

// Capacitors get 0 to 2 and resistors 3 or 4. OK relies on this order: it tests Genre <= 2 for a
// capacitor and uses Genre as the index of the type names.
void TDlg106::LireGenre()
{
    if (RB5->isChecked())
        Genre = RB12->isChecked() ? 4 : 3;
    else
        Genre = RB10->isChecked() ? 0 : RB11->isChecked() ? 1 : 2;
}

// The fields hold full sizes in steps of 254 units, and the stored values are halves, hence 127. A
// width of 4 gives H = 508, so the contour runs from -508 to 508, which is 1016 units or 4 steps.
// R comes from the same field as H, which thus acts as a diameter for the round forms.
void TDlg106::LirePas()
{
    H = platform::Round(SN100->GetValeurR() * 127);
    V = platform::Round(SN110->GetValeurR() * 127);
    E = platform::Round(SN120->GetValeurR() * 127);
    R = platform::Round(SN100->GetValeurR() * 127);
}

// Copies the controls into the model pad, then its shape onto each pad of the component. With CB10
// ticked, the component side takes the copper side's dimensions and the fields SN3 and SN4 are
// ignored.
void TDlg106::LirePastilles()
{
    TPastille& m = *m_modele;
    m.DimCu = DimPastilleSaisie(CBox11, SN1, SN2);
    m.FaceIdem = CB10->isChecked();
    m.DimCo = m.FaceIdem ? m.DimCu : DimPastilleSaisie(CBox12, SN3, SN4);
    m.DimTP = DimPastilleSaisie(CBox13, SN5, SN6);
    for (int i = 0; i < m_composant->LPa.Count(); ++i) {
        TPastille* p = m_composant->GetPastille(i);
        p->Numero = i + 1;
        p->AssignForme(m);
    }
}

// Rebuilds the outline from nothing around the origin, midway between the pads. It runs at each
// paint, so the old contours and arcs must be removed first or they would pile up. FreeObjetPointe
// has to precede Clear, which would otherwise lose the pointers to the objects.
void TDlg106::Geometrie()
{
    TComposant& c = *m_composant;
    c.LCo.FreeObjetPointe();
    c.LCo.Clear();
    c.LAr.FreeObjetPointe();
    c.LAr.Clear();
    c.GetPastille(0)->Pos = {-E, 0};
    c.GetPastille(1)->Pos = {E, 0};
    c.GetPastille(0)->Face = 3;
    c.GetPastille(1)->Face = 3;
    c.Origine = {0, 0};
    if (Genre == 0 || Genre == 1 || Genre == 3) {
        c.LCo.Add(new TContour({-H, V}, {H, V}));
        c.LCo.Add(new TContour({-H, -V}, {-H, V}));
        c.LCo.Add(new TContour({-H, -V}, {H, -V}));
        c.LCo.Add(new TContour({H, V}, {H, -V}));
    }
    // Leads from the edges of the body to the pads: with H = 508 and E = 762, the right one runs
    // from x = 508 to x = 762.
    if (Genre == 1 || Genre == 3) {
        c.LCo.Add(new TContour({H, 0}, {E, 0}));
        c.LCo.Add(new TContour({-H, 0}, {-E, 0}));
    }
    if (Genre == 1)
        c.LCo.Add(new TContour({H / 2, V}, {H / 2, -V}));
    auto cercle = [&](TPoint centre) {
        auto* a = new TArc;
        a->Pos = centre;
        a->Rayon = R;
        c.LAr.Add(a);
    };
    if (Genre == 2)
        cercle({0, 0});
    // The upright resistor is a circle around the left pad, with a line joining the two pads.
    if (Genre == 4) {
        c.LCo.Add(new TContour({E, 0}, {-E, 0}));
        cercle({-E, 0});
    }
}

// In Qt repaint is synchronous, so a visible preview and the size labels set by ImPaint are up to
// date when this returns.
void TDlg106::Redessiner()
{
    Im->Invalider();
    Im->viewport()->repaint();
}

void TDlg106::ImPaint(platform::TCanvas& canvas)
{
    Geometrie();
    const int32_t w = Im->viewport()->width(), h = Im->viewport()->height();
    // The centring is done on a copy, so the component handed over by OK keeps its own coordinates
    // around {0, 0}.
    std::unique_ptr<TComposant> copie(m_composant->Dupliquer());
    const double z = copie->CentrerDansControl(w, h, false);
    ParametrerApercu(z, false, Option.ncolor[5], Option.largeur1);
    // ParamExtPV is not local to this method: the values set here are meant for
    // DessinerComposantExt below, but they remain after the paint.
    ParamExtPV.Face = 3;
    ParamExtPV.FaceCMS = 3;
    ParamExtPV.Champ = false;
    ParamExtPV.Pastille.Trou = true;
    ParamExtPV.Pastille.Numero = false;
    ParamExtPV.Pastille.ColorNo = Option.ncolor[6];
    ParamExtPV.Pastille.ColorCu = Option.ncolor[11];
    ParamExtPV.Pastille.ColorCo = Option.ncolor[12];
    ParamExtPV.Pastille.ColorTr = 0xC0C0C0;
    ParamExtPV.Pastille.ColorNu = Option.ncolor[10];
    ParamExtPV.Contour.FaceCu = Option.ncolor[7];
    ParamExtPV.Contour.FaceCo = Option.ncolor[5];
    canvas.Brush.Style = platform::bsSolid;
    canvas.Brush.Color = Option.ncolor[0];
    canvas.Pen = platform::TPen{};
    canvas.Pen.Color = Option.ncolor[0];
    canvas.FillRect({0, 0, w, h});
    // s is the size of one grid step in pixels: a scale z of 10 gives 25, so a 200-pixel width
    // needs k from 0 to 8. At zero the grid is skipped, which also avoids dividing by zero below.
    const int32_t s = platform::Round(z * 2.54);
    if (s > 0) {
        // Brings the origin into 0..253, even when negative, so that a grid line passes through
        // it: -100 gives 154, which is -100 plus one step.
        auto reste = [](int32_t o) { return ((o % 254) + 254) % 254; };
        const int32_t ox = reste(copie->Origine.X), oy = reste(copie->Origine.Y);
        canvas.Pen.Color = Option.ncolor[3];
        canvas.Pen.Width = 1;
        canvas.Pen.Style = StyleGrille == 2 ? platform::psDot : platform::psSolid;
        canvas.Brush.Style = platform::bsClear;
        for (int32_t k = 0; k <= w / s; ++k) {
            const TPoint p = GrilleExt({k * 254 + ox, 0});
            if (StyleGrille == 0) {
                for (int32_t j = 0; j <= h / s; ++j) {
                    const TPoint q = GrilleExt({k * 254 + ox, j * 254 + oy});
                    canvas.SetPixel(q.X, q.Y, Option.ncolor[3]);
                }
            } else {
                canvas.MoveTo(p.X, 0);
                canvas.LineTo(p.X, h);
            }
        }
        if (StyleGrille != 0)
            for (int32_t j = 0; j <= h / s; ++j) {
                const TPoint q = GrilleExt({0, j * 254 + oy});
                canvas.MoveTo(0, q.Y);
                canvas.LineTo(w, q.Y);
            }
        canvas.Pen.Style = platform::psSolid;
    }
    DessinerComposantExt(canvas, *copie, true, 0);
    // Dividing by 127 turns the stored halves back into full sizes in steps, so 508 is shown as 4.
    // Round forms show the single size from R.
    const bool rond = Genre == 2 || Genre == 4;
    Label_C->setText(QString::fromStdString(
        rond ? "[ " + RealToStr(2, R / 127.0) + " pas ]"
             : "[ " + RealToStr(2, H / 127.0) + " x " + RealToStr(2, V / 127.0) + " pas ]"));
    Label_P->setText(QString::fromStdString("[ " + RealToStr(2, E / 127.0) + " pas ]"));
}

void TDlg106::ImClic()
{
    // Each click moves on from points to continuous lines, to dotted lines and back to points. The
    // matching radio button is ticked too, since the style is derived from the buttons when the
    // dialog is next built.
    StyleGrille = (StyleGrille + 1) % 3;
    (StyleGrille == 0 ? RB100 : StyleGrille == 1 ? RB101 : RB102)->setChecked(true);
    Redessiner();
}

// Invalid pad dimensions keep the dialog open. After that check the kind, lengths and geometry are
// refreshed from the controls, so the result does not depend on the last paint.
void TDlg106::OK()
{
    LirePastilles();
    if (!DimSNValide(CB10->isChecked(), SN1, SN2, SN3, SN4, SN5, SN6))
        return;
    LireGenre();
    LirePas();
    Geometrie();
    TComposant& c = *m_composant;
    c.SetDiversFace();
    c.Champ(1).Pos = c.Origine;
    const bool condensateur = Genre <= 2;
    c.Divers.NomFichier = condensateur ? "Condensateur" : "Résistance";
    static const char* types[] = {"Condensateur rectangulaire", "Condensateur radial", "Condensateur rond",
                                  "Résistance rectangulaire", "Résistance verticale"};
    c.Divers.NomType = types[Genre];
    c.Divers.Designator = condensateur ? "C" : "R";
    // Field 1 was just put back on the origin, so this offset starts from zero: a vertical size of
    // 2 gives Y = 254, and a round form of size 4 gives 508 / 2 = 254 as well.
    // PlacerChampSousChamp1 comes last because it needs the final position of field 1.
    c.Champ(1).Pos.Y += Genre == 2 || Genre == 4 ? R / 2 : V;
    c.PlacerChampSousChamp1();
    accept();
}
