#pragma once
// The "Feuille" page that the whole-schematic dialogs share: the visible
// sheet, every sheet, or a chosen set of sheets, with the set it gives.
#include <QWidget>
#include <functional>

#include "schematic/editor/Dial115.h"
#include "schematic/model/AvecFolio.h"

#include "platform/qt/DeclarationsQt.h"

class TSchema;

class TPorteeFeuilles : public QWidget {
    Q_OBJECT
public:
    TPorteeFeuilles(QWidget* parent, TSchema& sch, const QString& texteTous, const QString& texteCertaines);

    // The set the checked button gives.
    TSetFolio SetFolio;
    QRadioButton *RB100, *RB110, *RB120;
    QPushButton* Btn120;
    QLabel *Label100, *Label120;

    // The sheet selector; tests replace it (false: cancelled).
    std::function<bool(TSetFolio& set)> ChoisirFeuilles;
    // Called after the user changed the set.
    std::function<void()> Change;

    // Labels, captions and enabling; the set and the button that shows it.
    void Initialiser(const TSetFolio& set);
    // The button a stored set stands for: single sheet, every sheet, others.
    void CocherSelon(bool unique, const TSetFolio& set);
    void RB100Click();
    void Btn120Click();

private:
    void MajLabel120();
    TSchema& m_sch;
};
