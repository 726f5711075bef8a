// The application's printer: its settings, kept between print setups, and a DC for them.
#include "fx_app.h"
#include "fx_commdlg.h"
#include "fx_gdi.h"

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLGA* pd) {
  if (!m_hDevNames) {
    CPrintDialog defaults(TRUE);
    if (defaults.GetDefaults()) {
      m_hDevMode = defaults.m_pd.hDevMode;
      m_hDevNames = defaults.m_pd.hDevNames;
    }
  }
  pd->hDevMode = m_hDevMode;
  pd->hDevNames = m_hDevNames;
  return m_hDevNames != nullptr;
}

BOOL CWinApp::CreatePrinterDC(CDC& dc) {
  CPrintDialog printer(FALSE);
  if (!GetPrinterDeviceDefaults(&printer.m_pd)) return FALSE;
  return dc.Attach(printer.CreatePrinterDC());
}

void CWinApp::OnFilePrintSetup() {
  CPrintDialog setup(TRUE);
  GetPrinterDeviceDefaults(&setup.m_pd);
  if (setup.DoModal() != IDOK) return;
  AdoptPrinterSettings(setup.m_pd.hDevMode, setup.m_pd.hDevNames);
}

// The dialog may hand back new blocks; the old ones are then ours to free.
void CWinApp::AdoptPrinterSettings(HGLOBAL devMode, HGLOBAL devNames) {
  if (devMode != m_hDevMode && m_hDevMode) ::GlobalFree(m_hDevMode);
  if (devNames != m_hDevNames && m_hDevNames) ::GlobalFree(m_hDevNames);
  m_hDevMode = devMode;
  m_hDevNames = devNames;
}
