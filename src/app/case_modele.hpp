#pragma once
// A check box whose state only the board model sets: a click asks the rules,
// which may refuse it.
#include <QCheckBox>

class Case_modele : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {}
};
