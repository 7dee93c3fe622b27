#pragma once
// The number field of every dialog: a caption, an edit box that takes only
// digits (and by mode a decimal point and a minus sign), a unit text and two
// small step buttons with auto-repeat. It keeps the accepted range and the
// step, validates the entry with French messages and hands the value out as
// an integer or a real.
#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <string>

class QLabel;
class TRxTimer;
class TSaisieNombre;

enum TModeSN { mLongint = 0, mReal = 1 };

// The edit box of a TSaisieNombre: drops typed characters that cannot belong
// to a number of its mode (pasted text is not filtered; ValeurValide judges it).
class TEditSaisieNombre : public QLineEdit {
    Q_OBJECT
public:
    explicit TEditSaisieNombre(TSaisieNombre* owner);

    bool FNegatif = false;
    TModeSN FMode = mLongint;

    // Whether a typed character passes the filter.
    bool CaractereAccepte(QChar c) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// The "-" and "+" buttons, 10 pixels high: drawn by hand so that the sign
// stays readable at that size whatever the style.
class TBoutonPas : public QAbstractButton {
    Q_OBJECT
public:
    TBoutonPas(bool plus, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool m_plus;
};

class TSaisieNombre : public QWidget {
    Q_OBJECT
public:
    explicit TSaisieNombre(QWidget* parent = nullptr);
    ~TSaisieNombre() override;

    // True when the control is disabled or its text is a number in range.
    // With message, an invalid entry shows a warning naming the field.
    bool ValeurValide(bool message) const;
    // Why the entry is invalid ("n'est pas définie." ...), empty when valid.
    std::string RaisonInvalide() const;

    int32_t GetValeurI() const;
    void SetValeurI(int32_t v);
    double GetValeurR() const;
    void SetValeurR(double x);

    double Min() const { return m_min; }
    void SetMin(double v);
    double Max() const { return m_max; }
    void SetMax(double v);
    double VInc() const { return m_inc; }
    void SetInc(double v) { m_inc = v; }
    uint8_t NbDecimale() const { return m_nbDecimale; }
    void SetNbDecimale(uint8_t n) { m_nbDecimale = n; }
    bool GarderZero() const { return m_garderZero; }
    void SetGarderZero(bool b) { m_garderZero = b; }
    TModeSN Mode() const { return m_mode; }
    void SetMode(TModeSN m);
    bool Negatif() const { return m_negatif; }
    void SetNegatif(bool b);
    const std::string& Texte1() const { return m_texte1; }
    void SetTexte1(const std::string& s);
    const std::string& Texte2() const { return m_texte2; }
    void SetTexte2(const std::string& s);
    int SizeText() const { return m_sizeText; }
    void SetSizeText(int n);
    bool AfficherT1() const { return m_afficherT1; }
    void SetAfficherT1(bool b);
    bool AfficherT2() const { return m_afficherT2; }
    void SetAfficherT2(bool b);
    bool AfficherBt() const { return m_afficherBt; }
    void SetAfficherBt(bool b);
    // The control's own enabled state (a disabled parent does not change it).
    bool Enabled() const;
    void SetEnabled(bool b);

    // Called with the edit as sender when its text changes, typed or set.
    std::function<void(QObject* sender)> OnChange;
    bool OnChangeActif = true;

    // Steps the value up or down; see the buttons.
    void Ajouter(double x);
    void Enlever(double x);

    // A tick of the auto-repeat timer (every 100 ms while a button is held).
    void TimerTimer();

    TEditSaisieNombre* E;
    QLabel* T1;
    QLabel* T2;
    TBoutonPas* B1; // "-"
    TBoutonPas* B2; // "+"
    TRxTimer* T;
    int BoutonActif = 0; // 1 while "-" is held, 2 while "+" is held
    int CtrDelay = 0;    // ticks since a button was pressed

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // Places the texts, the edit and the buttons for the control's font.
    // With voisins, the entries beside it that share its text width follow.
    void SetDim(bool voisins = true);
    // The width the caption needs at the left of the edit: at least the
    // text width asked for, more when the caption is longer in this font.
    int BesoinColonne() const;
    // The number entries of the same parent sharing this one's text width.
    QList<TSaisieNombre*> Voisins() const;
    void MajHint();
    void Appuyer(int bouton);
    void Relacher();

    double m_min = 0;
    double m_max = 10;
    double m_inc = 1;
    uint8_t m_nbDecimale = 2;
    bool m_garderZero = false;
    TModeSN m_mode = mLongint;
    bool m_negatif = false;
    std::string m_texte1;
    std::string m_texte2;
    int m_sizeText = 108;
    bool m_afficherT1 = true;
    bool m_afficherT2 = true;
    bool m_afficherBt = true;
};
