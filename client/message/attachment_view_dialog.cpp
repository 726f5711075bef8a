/*
 * Shows one opened attachment and lets the user view it or save a copy. OnInitDialog fills the
 * fields and enables the buttons by the attachment's method. View then either starts a command
 * line on the item's file or opens the attached message through AttachmentViewer, and closes the
 * dialog; Save copies the file and leaves the dialog open. The item is held by reference, so it
 * has to outlive the dialog.
 */
#include "attachment_view_dialog.h"

#include <shellapi.h>

#include <cstdio>

#include "attachment_names.h"
#include "boxes.h"
#include "client_state.h"
#include "local_mapping.h"
#include "main_window.h"
#include "mapi_loader.h"
#include "modal.h"
#include "resource.h"
#include "window_helpers.h"

AttachmentViewServices AttachmentViewer = {
    [](const char* commandLine) { return ::WinExec(commandLine, SW_SHOWNORMAL); }, nullptr};

BEGIN_MESSAGE_MAP(CAttachmentViewDlg, CDialog)
ON_BN_CLICKED(IDC_ATTACH_VIEW, ViewAttachment)
ON_BN_CLICKED(IDC_ATTACH_SAVE, OnSave)
END_MESSAGE_MAP()

namespace {

const int kViewUsingLimit = 128;
const size_t kCopyBlock = 1024;

// The call returns 0 when the variable is not set and the size it needs when the text does not
// fit; both give an empty setting, not a cut one.
std::string PathExtSetting() {
  char text[1024];
  DWORD length = ::GetEnvironmentVariableA("PATHEXT", text, sizeof text);
  return length > 0 && length < sizeof text ? std::string(text) : std::string();
}

// A status text with the item's file name in place of its %1.
std::string WithFileName(UINT textId, const CString& fileName) {
  std::string text = LoadedString(textId).str();
  size_t at = text.find("%1");
  if (at != std::string::npos) text.replace(at, 2, fileName.str());
  return text;
}

}  // namespace

// For a document the result is like C:\apps\edit.exe "C:\tmp\a.txt". When viewUsing is the file
// itself, compared without regard to case, the quoted path alone is returned, so the program does
// not get its own name as an argument.
std::string AttachmentViewCommand(const char* viewUsing, const char* path) {
  std::string quoted = std::string("\"") + path + "\"";
  if (lstrcmpiA(viewUsing, path) == 0) return quoted;
  return std::string(viewUsing) + " " + quoted;
}

// Both extensions are tested because they can differ: a temporary file gets a reduced form of the
// attachment's extension.
bool AttachmentIsProgram(const CAttachItem& item) {
  std::string pathext = PathExtSetting();
  return IsProgramExtension(PathExtension(item.path.str()), pathext) ||
         IsProgramExtension(item.extension.str(), pathext);
}

CAttachmentViewDlg::CAttachmentViewDlg(CAttachItem& item, CWnd* mainWindow, CWnd* parent)
    : CDialog(IDD_ATTACHMENT_VIEW, parent), mainWindow_(mainWindow), item_(item) {}

void CAttachmentViewDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_ATTACH_ICON, icon_);
  DDX_Text(dx, IDC_ATTACH_FILE, fileName_);
  DDX_Text(dx, IDC_ATTACH_TYPE, extension_);
  DDX_Text(dx, IDC_ATTACH_VIEW_USING, viewUsing_);
}

// The strings are set before the base call, which moves them into the controls through
// DoDataExchange. The icon is set after it, because icon_ has no window until then.
BOOL CAttachmentViewDlg::OnInitDialog() {
  if (item_.method >= ATTACH_BY_VALUE && item_.method <= ATTACH_BY_REF_ONLY) {
    char program[MAX_PATH] = "";
    // FindExecutableA reports success with a value above 32; anything else leaves "[None]" as the
    // program.
    HINSTANCE found = ::FindExecutableA(item_.path, nullptr, program);
    if (reinterpret_cast<INT_PTR>(found) > 32 && program[0]) {
      program[kViewUsingLimit] = '\0';
      viewUsing_ = program;
    } else {
      viewUsing_ = LoadedString(IDS_NONE);
    }
    fileName_ = item_.fileName;
    extension_ = item_.extension;
    CDialog::OnInitDialog();
    if (reinterpret_cast<INT_PTR>(found) > 32 && program[0]) {
      // ExtractIconA returns 1 for a file that cannot hold icons and null when it finds none, so
      // neither value may be used as a handle.
      if (HICON icon = ::ExtractIconA(AfxGetInstanceHandle(), program, 0); icon && icon != reinterpret_cast<HICON>(1))
        icon_.SetIcon(icon);
    }
  } else if (item_.method == ATTACH_EMBEDDED_MSG) {
    viewUsing_ = LoadedString(IDS_MAIL_CORVAN_VIEWER);
    fileName_ = item_.fileName;
    extension_ = item_.extension;
    CDialog::OnInitDialog();
    // An attached message has no file on disk, so there is nothing for Save to copy.
    GetDlgItem(IDC_ATTACH_SAVE)->EnableWindow(FALSE);
    icon_.SetIcon(::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_MAINFRAME)));
    GetDlgItem(IDC_ATTACH_VIEW_USING)->EnableWindow(FALSE);
    if (!AttachmentViewer.openAttachedMessage) GetDlgItem(IDC_ATTACH_VIEW)->EnableWindow(FALSE);
  } else {
    CDialog::OnInitDialog();
    GetDlgItem(IDC_ATTACH_SAVE)->EnableWindow(FALSE);
  }
  return TRUE;
}

void CAttachmentViewDlg::ViewAttachment() {
  // Brings a program typed under View Using into viewUsing_ before the command line is built from
  // it.
  UpdateData(TRUE);
  if (item_.method >= ATTACH_BY_VALUE && item_.method <= ATTACH_BY_REF_ONLY && AttachmentIsProgram(item_) &&
      ConfirmBox(IDS_PROGRAM_WARNING) != IDOK)
    return;
  {
    // The inner block ends the status object's life before the dialog is closed.
    AttachmentStatus status(WithFileName(IDS_DISPLAYING_ATTACHMENT, item_.fileName).c_str());
    if (item_.method >= ATTACH_BY_VALUE && item_.method <= ATTACH_BY_REF_ONLY)
      ViewFile();
    else if (item_.method == ATTACH_EMBEDDED_MSG)
      ViewAttachedMessage();
  }
  EndDialog(IDCANCEL);
}

void CAttachmentViewDlg::ViewFile() {
  // An empty path, a missing start function and a start result below 32 all lead to the same error
  // box.
  std::string command = AttachmentViewCommand(viewUsing_, item_.path);
  if (item_.path.IsEmpty() || !AttachmentViewer.start || AttachmentViewer.start(command.c_str()) < 32)
    ErrorBox(IDS_CANT_DISPLAY_ATTACHMENT, IDS_MODULE_ATTACHMENTS, 1);
}

// Opens the attachment's data as a message and passes it on with its subject and entry id. A
// missing subject is passed as empty text and a missing id as null with length 0.
void CAttachmentViewDlg::ViewAttachedMessage() {
  LPUNKNOWN object = nullptr;
  if (!item_.attach || !AttachmentViewer.openAttachedMessage ||
      MapiFailed(GetScode(item_.attach->OpenProperty(PR_ATTACH_DATA_OBJ, &IID_IMessage, 0, 0, &object))) || !object) {
    if (object) object->Release();
    modal::ShowMessageBox(m_hWnd, "Unable to open Attached Message", "Attach", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  auto* message = static_cast<LPMESSAGE>(object);
  SizedSPropTagArray<2> tags = {2, {PR_SUBJECT, PR_ENTRYID}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  message->GetProps(tags.get(), &count, &values);
  CString subject;
  ULONG idLength = 0;
  LPENTRYID id = nullptr;
  // The values come in the order of the two tags; each tag is compared because an absent property
  // carries an error type.
  if (values && count == 2) {
    if (values[0].ulPropTag == PR_SUBJECT && values[0].Value.lpszA) subject = values[0].Value.lpszA;
    if (values[1].ulPropTag == PR_ENTRYID) {
      idLength = values[1].Value.bin.cb;
      id = reinterpret_cast<LPENTRYID>(values[1].Value.bin.lpb);
    }
  }
  ToLocalCharset(subject);
  AttachmentViewer.openAttachedMessage(message, idLength, id, subject);
  // The id points into these values, so they are freed only after the call that uses it.
  if (values) Mapi.freeBuffer(values);
  message->Release();
}

void CAttachmentViewDlg::OnSave() {
  std::string filter = AttachmentSaveFilter(item_.extension.str());
  CFileDialog dialog(FALSE, nullptr, nullptr,
                     OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOREADONLYRETURN, filter.c_str(),
                     this);
  if (dialog.DoModal() != IDOK) return;
  CString target = dialog.GetPathName();
  AttachmentStatus status(WithFileName(IDS_SAVING_ATTACHMENT, item_.fileName).c_str());
  // The input first, then a new file beside the target that replaces it only once it holds every byte: a
  // failed save leaves the target as it was.
  FILE* in = item_.path.IsEmpty() ? nullptr : std::fopen(item_.path, "rb");
  if (!in) {
    ErrorBoxText(LoadedString(IDS_CANT_OPEN_ATTACHMENT) + item_.path + "\"", IDS_MODULE_ATTACHMENTS, 4);
    return;
  }
  // Keeps the final backslash: C:\docs\a.txt gives C:\docs\. A name without a backslash gives an
  // empty folder, and the current one is used. Being in the target's folder also keeps both files
  // on one volume, which the move below needs.
  CString folder = target.Left(target.ReverseFind('\\') + 1);
  char staging[MAX_PATH] = "";
  FILE* out = nullptr;
  if (::GetTempFileNameA(folder.IsEmpty() ? "." : static_cast<const char*>(folder), "att", 0, staging))
    out = std::fopen(staging, "wb");
  if (!out) {
    // GetTempFileNameA has already created the file when it gives a name, so it is deleted even
    // though it could not be opened.
    if (staging[0]) ::DeleteFileA(staging);
    std::fclose(in);
    ErrorBoxText(LoadedString(IDS_CANT_CREATE_FILE) + target + "\"", IDS_MODULE_ATTACHMENTS, 2);
    return;
  }
  char block[kCopyBlock];
  size_t got = 0;
  bool failed = false;
  while (!failed && (got = std::fread(block, 1, sizeof block, in)) > 0) failed = std::fwrite(block, 1, got, out) != got;
  // fread returns 0 at the end of the file and also on an error, so the stream's error flag
  // decides which it was. The flush brings out write errors that buffering still hides.
  failed = failed || std::ferror(in) || std::fflush(out) != 0 || std::ferror(out);
  std::fclose(in);
  // fclose stands first in the expression so that the file is closed even after an earlier
  // failure; an open file could be neither moved nor deleted.
  failed = std::fclose(out) != 0 || failed;
  if (!failed) failed = !::MoveFileExA(staging, target, MOVEFILE_REPLACE_EXISTING);
  if (failed) {
    ::DeleteFileA(staging);
    ErrorBox(IDS_ATTACHMENT_COPY_ERROR, IDS_MODULE_ATTACHMENTS, 5);
  }
}
