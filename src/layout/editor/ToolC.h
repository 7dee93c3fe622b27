#pragma once
// "Composants": the component palette. It lists the components of one layout
// in a sorted, filterable list; a right click highlights a component's pads,
// a double click opens its modification dialog, Delete its deletion menu,
// and a drag drops a copy of it into the layout's window.
#include <array>

#include "layout/editor/FenetreOutil.h"

#include "layout/model/ListeComposant.h"

#include "platform/qt/DeclarationsQt.h"

class TChild;
class TComposant;
class TTypon;

class TToolC : public TFenetreOutil {
    Q_OBJECT
public:
    explicit TToolC(QWidget* parent = nullptr);
    ~TToolC() override;

    // Attaches the palette to a document, or to none.
    void Init(TTypon* document);
    void Remplir();
    bool SelectionValide() const;
    bool EstPourTypon(const TTypon* document) const { return document && document == m_document; }
    // The selected component while it is still in its document; otherwise
    // the list is rebuilt and there is none.
    TComposant* ComposantSelectionne();

    void SB2Click();
    void SB3Click();
    void SB4Click();
    void SB10Click();
    void SB11Click();
    void LBClicDroit(int rangee);
    void LBDblClick();
    void LBSuppr();
    // A drag of the selected entry that ended over nothing.
    void LBEndDrag();

    int Tri = 1;                          // 1 by name, 2 by number of pads
    std::array<bool, 4> Filtres{};        // one pad, normal, copper-side SMD, component-side SMD
    QListWidget* LB;
    QToolButton* SB2;
    QToolButton* SB3;
    QToolButton* SB4;
    QToolButton* SB10;
    std::array<QToolButton*, 4> SB11_14{}; // SB11..SB14
    const TListCom& Liste() const { return m_liste; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TTypon* m_document = nullptr;
    TListCom m_liste;
};

// The palette created at start-up (nullptr before and after).
extern TToolC* ToolC;
