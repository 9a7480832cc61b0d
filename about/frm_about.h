#pragma once

#include "windows/rt/controls.h"
#include "windows/rt/form.h"
#include "windows/rt/line_control.h"

#include <QPushButton>

#include <array>
#include <cstdint>

// The About window: the application's title and version, its icon, the axes
// drawing and the school's name and address. A small fixed dialog, shown
// modeless and without an owner; it reads and changes nothing of the test.
class FrmAbout : public rt::Form {
    Q_OBJECT
public:
    FrmAbout();

    QLabel* picIcon;
    QPushButton* cmdOK;
    rt::Label* Label1;
    rt::ImageBox* Image1;
    std::array<rt::LineControl*, 2> Line1;
    rt::Label* lblDescription;
    rt::Label* lblTitle;
    rt::Label* lblVersion;
    rt::Label* lblDisclaimer;

    // Looks the system-information program up in the registry and starts
    // it, or says that it is unavailable. Nothing in the program calls it
    // but LaunchSystemInfo.
    void StartSysInfo();
    // Reads one registry value as text; true when it was read.
    bool GetKeyValue(const std::uint32_t& KeyRoot, const QString& KeyName, const QString& SubKeyRef, QString& KeyVal);

protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cmdOK_Click();
    // Runs StartSysInfo; no control or event of the window runs it.
    void LaunchSystemInfo();
};

inline rt::FormInstance<FrmAbout> frmAbout;
