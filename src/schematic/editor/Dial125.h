#pragma once
// "Insérer un champ": the choice of the automatic field a text shows, with
// a preview of its value now.
#include <QDialog>
#include <cstdint>

#include "platform/qt/DeclarationsQt.h"

class TSchema;

class TDlg125 : public QDialog {
    Q_OBJECT
public:
    // index: the field code in and out, -1 for none.
    TDlg125(int32_t& index, const TSchema& sch, QWidget* parent = nullptr);

    QListWidget* LB;
    QLabel* Panel1;

    void Previsualiser();
    void BitBtn1Click();

private:
    int32_t& Index;
    const TSchema& Sch;
};
