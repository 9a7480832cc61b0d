/*
 * Declares the results window, with captions beside number labels and an OK button, and the global
 * instance that builds it on first use.
 */
#pragma once

#include "windows/rt/controls.h"
#include "windows/rt/form.h"

// The results window: questions offered, right, wrong and unanswered.
class FrmStatistika : public rt::Form {
    Q_OBJECT
public:
    FrmStatistika();

    rt::Label* Label1;
    rt::Label* lbl_Voprosov_Vsego;
    rt::Label* Label2;
    rt::Label* lbl_Pravilno;
    rt::Label* Label3;
    rt::Label* lbl_NePravilno;
    rt::Label* Label4;
    rt::Label* lbl_Neotv;
    QPushButton* cmb_OK;

private:
    void cmb_OK_Click();
};

inline rt::FormInstance<FrmStatistika> frm_Statistika;
