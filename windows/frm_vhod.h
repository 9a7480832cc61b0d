#pragma once

#include "windows/rt/controls.h"
#include "windows/rt/form.h"

// The entry window: the school, the test's title and the start button.
class FrmVhod : public rt::Form {
    Q_OBJECT
public:
    FrmVhod();

    rt::Label* Label5;
    rt::Frame* Frame1;
    rt::Label* Label2;
    rt::Label* Label3;
    rt::Label* Label1;
    rt::Label* Label4;
    QPushButton* Command1;

protected:
    void Form_Unload(int& cancel) override;

private:
    void Command1_Click();
};

inline rt::FormInstance<FrmVhod> frm_vhod;
