/*
 * Declares the question window with its controls as public pointers, its load and unload events
 * and its click handlers, together with the global instance that creates it on first use.
 */
#pragma once

#include "windows/rt/controls.h"
#include "windows/rt/form.h"

#include <QAction>
#include <QMenu>

// The question window, and the program's start-up window.
class FrmMain : public rt::Form {
    Q_OBJECT
public:
    FrmMain();

    // The constructor sets these pointers, and Qt's parent-child ownership deletes the controls
    // with the window, so no copy may be kept past an unload.
    rt::Frame* Frame1;
    rt::ImageBox* Img_Question;
    rt::Frame* Frame2;
    rt::OptionButton* Option1;
    rt::OptionButton* Option2;
    rt::OptionButton* Option3;
    rt::OptionButton* Option4;
    rt::ImageBox* Img_var_1;
    rt::ImageBox* Img_var_2;
    rt::ImageBox* Img_var_3;
    rt::ImageBox* Img_var_4;
    rt::PictureButton* cmb_Next;
    rt::PictureButton* cmb_Previos;
    rt::PictureButton* cmb_OK;
    rt::PictureButton* cmb_Cancel;
    rt::ImageBox* Image1;
    QMenu* mnu_spravka;
    QAction* mnu_o_programme;

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    void cmb_Next_Click();
    void cmb_Previos_Click();
    void cmb_OK_Click();
    void cmb_Cancel_Click();
    void mnu_o_programme_Click();

    // Variant selection; nothing in the window runs these.
    void SelectVariant1();
    void SelectVariant2();
    void SelectVariant3();
    void SelectVariant4();
};

// Using -> on this loads the window if needed; isLoaded() checks without loading.
inline rt::FormInstance<FrmMain> frm_main;
