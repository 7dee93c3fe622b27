#pragma once
// The page control of the multi-page dialogs: it draws its own tabs so that
// the active page's tab stands out in bold red.
#include <QTabBar>
#include <QTabWidget>

class QPainter;

class TJppTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit TJppTabBar(QWidget* parent = nullptr) : QTabBar(parent) {}

    // The caption of one tab inside rect: bold red when active, regular black
    // otherwise, centred, its accelerator character underlined.
    void DrawTab(QPainter& p, int index, const QRect& rect, bool active) const;

protected:
    void paintEvent(QPaintEvent*) override;
    // Room for the caption in bold, which the active tab uses.
    QSize tabSizeHint(int index) const override;
};

// The width a tab control needs to show every tab's caption whole.
int LargeurOngletsEntiers(const QTabWidget* t);

class TJppPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TJppPageControl(QWidget* parent = nullptr);
    TJppTabBar* Onglets() const { return m_onglets; }
    // Room for every tab's caption: the scroll arrows would cover the last ones.
    QSize minimumSizeHint() const override;

private:
    TJppTabBar* m_onglets;
};
