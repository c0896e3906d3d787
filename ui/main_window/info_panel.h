// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/main_window/panel.h"

class QGroupBox;
class QLabel;
class QPushButton;

// The info panel over the whole layout: a title, three pages as pictures ("Informationen",
// "Anleitung", "Konstanten") of which one or none shows, and the "Infobox" with a button for each
// page and "Schließen".
class TInfoPanel : public TPanel {
    Q_OBJECT
public:
    explicit TInfoPanel(QWidget* parent);

    // Shows the one page (none: all hidden).
    void ShowPage(QLabel* page);

    QLabel* Image2 = nullptr; // "Informationen"
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Image3 = nullptr; // "Anleitung"
    QLabel* Image4 = nullptr; // "Konstanten"
    QGroupBox* GroupBox1 = nullptr;
    QPushButton* Button3 = nullptr; // "Schließen"
    QPushButton* Button6 = nullptr; // "Informationen"
    QPushButton* Button7 = nullptr; // "Anleitung"
    QPushButton* Button8 = nullptr; // "Konstanten"
};
