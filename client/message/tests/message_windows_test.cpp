// The signature and form windows over real files in the mail directory, answered through the modal seam.
#include <string>

#include "form_frame.h"
#include "frame_view.h"
#include "message_doc.h"
#include "message_program.h"
#include "resource.h"
#include "signature_frame.h"

namespace {

CMultiDocTemplate* signatureTemplate = nullptr;
CMultiDocTemplate* formTemplate = nullptr;

// Delivers whatever is waiting in the queue and returns at once when it is empty, so that posted
// work is done before a test looks at the outcome.
void Pump() {
  MSG msg;
  while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

std::string TextOf(CWnd* wnd) {
  CString text;
  wnd->GetWindowText(text);
  return text.str();
}

// Counts the signature-change messages that reach a child of the main window.
class CChangeProbe : public CWnd {
 public:
  LRESULT OnSignaturesChanged(WPARAM, LPARAM) {
    ++count;
    return 0;
  }
  int count = 0;
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CChangeProbe, CWnd)
ON_MESSAGE(WM_CLIENT_SIGNATURES_CHANGED, OnSignaturesChanged)
END_MESSAGE_MAP()

class MessageWindowTest : public MessageViewTest {
 protected:
  void SetUp() override {
    MessageViewTest::SetUp();
    // The base SetUp has to run first, since it starts the application that these templates are
    // added to. They stay registered for later tests, hence the null check.
    if (!signatureTemplate) {
      signatureTemplate = new CMultiDocTemplate(IDR_SIGNATURE, RUNTIME_CLASS(CDocNoSave),
                                                RUNTIME_CLASS(CSignatureFrame), RUNTIME_CLASS(CFrameView));
      formTemplate =
          new CMultiDocTemplate(IDR_FORM, RUNTIME_CLASS(CDoc), RUNTIME_CLASS(CFormFrame), RUNTIME_CLASS(CFrameView));
      AfxGetApp()->AddDocTemplate(signatureTemplate);
      AfxGetApp()->AddDocTemplate(formTemplate);
    }
  }

  // Finds the frame through the document's first view and stores that view for the test. Frame
  // must be the class the document's template was made with, because the cast is unchecked. A null
  // document gives null and leaves `view` as it was.
  template <typename Frame>
  Frame* FrameOf(CDocument* doc) {
    if (!doc) return nullptr;
    POSITION pos = doc->GetFirstViewPosition();
    view = static_cast<CFrameView*>(doc->GetNextView(pos));
    return static_cast<Frame*>(view->GetParentFrame());
  }

  // A signature window as the chooser opens it: new when `name` is empty, else editing MailDirectory + name.
  CSignatureFrame* OpenSignature(const std::string& name = "") {
    // TempFile builds the same path as MailDirectory plus the name. The temporary string lives
    // until the call returns, so its pointer stays valid for the whole open.
    CDocument* doc = signatureTemplate->OpenDocumentFile(name.empty() ? nullptr : TempFile(name.c_str()).c_str());
    StartSignatureWindow(doc, name.empty() ? kNewFileMode : kEditFileMode);
    Pump();
    signature = FrameOf<CSignatureFrame>(doc);
    return signature;
  }
  CFormFrame* OpenForm(const std::string& name = "") {
    CDocument* doc = formTemplate->OpenDocumentFile(name.empty() ? nullptr : TempFile(name.c_str()).c_str());
    StartFormWindow(doc, name.empty() ? kNewFileMode : kEditFileMode);
    Pump();
    form = FrameOf<CFormFrame>(doc);
    return form;
  }
  // Replaces the whole text and marks the document modified by hand, standing in for a user's
  // typing.
  void Type(const char* text) {
    view->SetWindowText(text);
    view->GetDocument()->SetModifiedFlag(TRUE);
  }
  bool Exists(CWnd* frame) const { return frame && ::IsWindow(frame->m_hWnd); }
  // Fetched before an action that may close the window: a frame object is deleted along with its
  // window, while IsWindow can still be asked about the bare handle.
  HWND Handle(CWnd* frame) const { return frame->m_hWnd; }
  bool FileExists(const char* name) { return ::GetFileAttributesA(TempFile(name).c_str()) != INVALID_FILE_ATTRIBUTES; }

  CSignatureFrame* signature = nullptr;
  CFormFrame* form = nullptr;
};

using SignatureWindow = MessageWindowTest;

TEST_F(SignatureWindow, NewSignatureIsNamedCheckedAndWrittenLineByLine) {
  CChangeProbe probe;
  // Made a child of the main frame so that it is among the windows the change message is meant to
  // reach.
  probe.Create(nullptr, "probe", WS_CHILD, CRect(0, 0, 1, 1), mainFrame, 999);
  OpenSignature();
  ASSERT_TRUE(signature);
  EXPECT_EQ(signature->FocusId(), CSignatureFrame::kView);
  EXPECT_EQ(view->FrameKind(), kSignatureKind);
  HWND window = Handle(signature);
  signature->SendMessage(WM_COMMAND, CSignatureFrame::kOk);  // empty: nothing at all
  EXPECT_TRUE(::IsWindow(window));

  WriteFileBytes(TempFile("OLD.sig"), "old\r\n");
  Type("Anne Example\r\nCorvan Mail");
  // One press of OK runs through all four answers: "ANNE.TXT" is refused, the name is asked for
  // again, "OLD" already exists, and declining to replace it ends the attempt with the window
  // still open.
  modal::Script script;
  script.Dialog("DATA_ENTRY_BOX").Set(IDC_ENTRY_EDIT, "ANNE.TXT").Press(IDOK);
  script.Box("Invalid name").Caption("Error 11, in module Signature").Press(IDOK);
  script.Dialog("DATA_ENTRY_BOX").Set(IDC_ENTRY_EDIT, "OLD").Press(IDOK);
  script.Box("File Already Exists, Replace ?").Press(IDCANCEL);
  signature->SendMessage(WM_COMMAND, CSignatureFrame::kOk);
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_TRUE(::IsWindow(window));
  EXPECT_EQ(ReadFileBytes(TempFile("OLD.sig")), "old\r\n");
  EXPECT_EQ(probe.count, 0);

  // Cancelling the name box is the second way to back out, and it too must leave the window open.
  script.Dialog("DATA_ENTRY_BOX").Set(IDC_ENTRY_EDIT, "").Press(IDCANCEL);
  signature->SendMessage(WM_COMMAND, CSignatureFrame::kOk);
  EXPECT_TRUE(::IsWindow(window));

  script.Dialog("DATA_ENTRY_BOX").Set(IDC_ENTRY_EDIT, "ANNE").Press(IDOK);
  signature->SendMessage(WM_COMMAND, CSignatureFrame::kOk);
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_FALSE(::IsWindow(window));
  // The typed text has no final line end, yet the file does, because each line is written with its
  // own CR LF.
  EXPECT_EQ(ReadFileBytes(TempFile("ANNE.sig")), "Anne Example\r\nCorvan Mail\r\n");
  EXPECT_FALSE(FileExists("ANNE.sig.new"));
  // Counted over the whole test, so the abandoned attempts announced nothing and the successful
  // save did so once.
  EXPECT_EQ(probe.count, 1);
  // The probe lives on the stack, so its window must go before the test returns; the main frame,
  // its parent, is destroyed only later in TearDown.
  probe.DestroyWindow();
}

TEST_F(SignatureWindow, StoresTheLinesTheViewShowsEachCutAt256) {
  struct Case {
    bool wrap;
    std::string text;
  };
  std::string words;
  for (int i = 0; i < 80; ++i) words += "word ";
  // The first text is 400 characters of short words that the view has to wrap. The second is one
  // unbroken line of 300, of which the file keeps 256 and drops 44.
  const Case cases[] = {{true, words}, {false, std::string(300, 'a')}};
  for (const Case& c : cases) {
    WriteFileBytes(TempFile("LONG.sig"), "");
    OpenSignature("LONG.sig");
    ASSERT_TRUE(signature);
    ASSERT_TRUE(view->IsWordWrap());  // a new window wraps
    if (!c.wrap) view->SetWordWrap(FALSE);
    Type(c.text.c_str());
    // Read while the window is still open, since a successful OK destroys the edit control.
    std::vector<std::string> shown = EditLines(view->GetEditCtrl());
    signature->SendMessage(WM_COMMAND, CSignatureFrame::kOk);
    std::string bytes = ReadFileBytes(TempFile("LONG.sig"));
    if (!c.wrap) {
      EXPECT_EQ(bytes, std::string(256, 'a') + "\r\n");
    } else {
      // Guards the comparison: if the view were wide enough to show the text on one or two lines,
      // it would say little about wrapping.
      ASSERT_GT(shown.size(), 2u);
      std::string expected;
      for (const std::string& line : shown) expected += line.substr(0, 256) + "\r\n";
      EXPECT_EQ(bytes, expected);
    }
  }
}

TEST_F(SignatureWindow, EnterOnTheButtonsAndTheCloseBox) {
  WriteFileBytes(TempFile("ANNE.sig"), "Anne\r\n");
  struct Case {
    int button;  // 0: the system menu's Close
    // OK comes last because it changes the file, and each pass expects to open it as "Anne\r\n".
    std::string file;
  } cases[] = {{CSignatureFrame::kCancel, "Anne\r\n"}, {0, "Anne\r\n"}, {CSignatureFrame::kOk, "Anne B.\r\n"}};
  for (const Case& c : cases) {
    OpenSignature("ANNE.sig");
    ASSERT_TRUE(signature);
    EXPECT_EQ(TextOf(view), "Anne\r\n");
    Type("Anne B.");
    HWND window = Handle(signature);
    modal::Script script;  // no question is asked
    // Enter goes to the button itself as a character, not as a WM_COMMAND to the frame, so the
    // button's own key handling is covered.
    if (c.button)
      signature->GetDlgItem(c.button)->SendMessage(WM_CHAR, '\r', 0);
    else
      signature->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    Pump();
    EXPECT_EQ(script.Remaining(), "");
    EXPECT_FALSE(::IsWindow(window)) << c.button;
    EXPECT_EQ(ReadFileBytes(TempFile("ANNE.sig")), c.file) << c.button;
  }
}

TEST_F(SignatureWindow, TabWalksOkCancelAndTheView) {
  OpenSignature();
  ASSERT_TRUE(signature);
  // The ring is view, OK, Cancel and back to the view. Forward from the view therefore lands on
  // OK, and backward from it on Cancel.
  signature->MoveFocus(kFocusForward);  // from the view round to OK
  EXPECT_EQ(signature->FocusId(), CSignatureFrame::kOk);
  signature->GetDlgItem(CSignatureFrame::kOk)->SendMessage(WM_CHAR, '\t', 0);
  EXPECT_EQ(signature->FocusId(), CSignatureFrame::kCancel);
  // FocusId is what the frame reports and GetFocus is where Windows really has the focus; the two
  // have to agree.
  EXPECT_EQ(::GetFocus(), signature->GetDlgItem(CSignatureFrame::kCancel)->m_hWnd);
  signature->MoveFocus(kFocusForward);
  EXPECT_EQ(::GetFocus(), view->m_hWnd);
  signature->MoveFocus(kFocusBackward);
  EXPECT_EQ(signature->FocusId(), CSignatureFrame::kCancel);
}

// A failed write keeps the window and its text.
TEST_F(SignatureWindow, AFileThatCannotBeWrittenKeepsTheWindow) {
  WriteFileBytes(TempFile("ANNE.sig"), "Anne\r\n");
  OpenSignature("ANNE.sig");
  ASSERT_TRUE(signature);
  Type("Anne B.");
  // Share mode 0 makes other opens of the file fail while this handle is held. It is taken after
  // the window has read the file and closed before the test reads the file back.
  HANDLE held = ::CreateFileA(TempFile("ANNE.sig").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  modal::Script script;
  script.Box("Can't Open File").Caption("Error 2, in module Signature").Press(IDOK);
  signature->SendMessage(WM_COMMAND, CSignatureFrame::kOk);
  ::CloseHandle(held);
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_TRUE(Exists(signature));
  EXPECT_EQ(TextOf(view), "Anne B.");
  // Together these show that the failed save neither damaged the old signature nor left a
  // temporary file.
  EXPECT_EQ(ReadFileBytes(TempFile("ANNE.sig")), "Anne\r\n");
  EXPECT_FALSE(FileExists("ANNE.sig.new"));
}

using FormWindow = MessageWindowTest;

TEST_F(FormWindow, SavingMemoWritesTheBodyAndThreeHeaderLines) {
  OpenForm();
  ASSERT_TRUE(form);
  EXPECT_EQ(form->FocusId(), CFormFrame::kTo);
  EXPECT_EQ(view->FrameKind(), kFormKind);
  HWND window = Handle(form);
  // With the header fields and the body all blank, OK neither asks for a name nor closes the
  // window.
  form->SendMessage(WM_COMMAND, CFormFrame::kOk);  // empty: nothing at all
  EXPECT_TRUE(::IsWindow(window));
  form->GetDlgItem(CFormFrame::kTo)->SetWindowText("ann@example.org");
  form->GetDlgItem(CFormFrame::kSubject)->SetWindowText("Weekly memo");
  Type("Dear all,\r\n\r\nnotes.");
  modal::Script script;
  script.Dialog("DATA_ENTRY_BOX").Set(IDC_ENTRY_EDIT, "MEMO").Press(IDOK);
  form->SendMessage(WM_COMMAND, CFormFrame::kOk);
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_FALSE(::IsWindow(window));
  // Unlike a signature, the body is stored without an added line end.
  EXPECT_EQ(ReadFileBytes(TempFile("MEMO.frm")), "Dear all,\r\n\r\nnotes.");
  // The blank Cc still takes up a line, so the header has three line ends even when only two
  // fields are filled.
  EXPECT_EQ(ReadFileBytes(TempFile("MEMO.fhr")), "ann@example.org\r\nWeekly memo\r\n\r\n");

  OpenForm("MEMO.frm");  // editing shows the header again and saves in place
  ASSERT_TRUE(form);
  EXPECT_EQ(TextOf(form->GetDlgItem(CFormFrame::kTo)), "ann@example.org");
  EXPECT_EQ(TextOf(form->GetDlgItem(CFormFrame::kSubject)), "Weekly memo");
  EXPECT_EQ(TextOf(form->GetDlgItem(CFormFrame::kCc)), "");
  EXPECT_STREQ(form->HeaderRecord().subject, "Weekly memo");
  EXPECT_EQ(TextOf(view), "Dear all,\r\n\r\nnotes.");
  form->GetDlgItem(CFormFrame::kCc)->SetWindowText("bob@example.org");
  // No script is set up here: the window already knows its file, so no name is asked for and no
  // question about replacing it appears.
  form->SendMessage(WM_COMMAND, CFormFrame::kOk);
  EXPECT_EQ(ReadFileBytes(TempFile("MEMO.fhr")), "ann@example.org\r\nWeekly memo\r\nbob@example.org\r\n");
}

TEST_F(FormWindow, BodyOf32765CharactersIsSavedAnd32766IsTooLarge) {
  struct Case {
    size_t length;
    bool saved;
  } cases[] = {{32766, false}, {32765, true}};
  for (const Case& c : cases) {
    // One byte of old content makes a refusal visible: after the 32766 case the size must still be
    // 1, and after the 32765 case it must be 32765.
    WriteFileBytes(TempFile("BIG.frm"), "x");
    WriteFileBytes(TempFile("BIG.fhr"), "\r\n\r\n\r\n");
    OpenForm("BIG.frm");
    ASSERT_TRUE(form);
    // Wrapping is off so that no line break sequences add to the length and the limit is met
    // exactly.
    view->SetWordWrap(FALSE);
    Type(std::string(c.length, 'b').c_str());
    modal::Script script;
    if (!c.saved) script.Box("This message is too large to send").Caption("Error 20, in module Form").Press(IDOK);
    HWND window = Handle(form);
    form->SendMessage(WM_COMMAND, CFormFrame::kOk);
    EXPECT_EQ(script.Remaining(), "");
    EXPECT_EQ(::IsWindow(window) != FALSE, !c.saved);
    EXPECT_EQ(ReadFileBytes(TempFile("BIG.frm")).size(), c.saved ? c.length : 1u);
    // A refused window stays open, so it is closed by hand before the next pass reopens the same
    // file.
    if (!c.saved) form->DestroyWindow();
  }
}

TEST_F(FormWindow, AWrappedBodyKeepsCrCrLfAtEachWrappedLineEnd) {
  WriteFileBytes(TempFile("WRAP.frm"), "x");
  WriteFileBytes(TempFile("WRAP.fhr"), "\r\n\r\n\r\n");
  OpenForm("WRAP.frm");
  ASSERT_TRUE(form);
  ASSERT_TRUE(view->IsWordWrap());
  std::string words;
  for (int i = 0; i < 60; ++i) words += "word ";
  Type((words + "\r\nend").c_str());
  // Counted before OK, because the control is gone once the form has been saved.
  size_t shown = EditLines(view->GetEditCtrl()).size();
  form->SendMessage(WM_COMMAND, CFormFrame::kOk);
  std::string body = ReadFileBytes(TempFile("WRAP.frm"));
  size_t soft = 0;
  // Stepping by 3 moves past the match just found. If the view shows 5 lines, there are 4 breaks
  // between them, one of which is the typed one, so 3 soft ones are expected: 5 - 2.
  for (size_t at = 0; (at = body.find("\r\r\n", at)) != std::string::npos; at += 3) ++soft;
  EXPECT_EQ(soft, shown - 2);  // every displayed line end but the hard one and the last
  EXPECT_NE(body.find("\r\nend"), std::string::npos);
}

TEST_F(FormWindow, EnterWalksTheFieldsAndEnterOnCancelCloses) {
  OpenForm();
  ASSERT_TRUE(form);
  // In a header field Enter moves on to the next field just as Tab does; it does not press OK.
  form->GetDlgItem(CFormFrame::kTo)->SendMessage(WM_CHAR, '\r', 0);
  EXPECT_EQ(form->FocusId(), CFormFrame::kSubject);
  EXPECT_EQ(::GetFocus(), form->GetDlgItem(CFormFrame::kSubject)->m_hWnd);
  form->GetDlgItem(CFormFrame::kSubject)->SendMessage(WM_CHAR, '\t', 0);
  EXPECT_EQ(form->FocusId(), CFormFrame::kCc);
  form->MoveFocus(kFocusForward);
  EXPECT_EQ(::GetFocus(), view->m_hWnd);
  form->MoveFocus(kFocusForward);  // round to OK
  EXPECT_EQ(form->FocusId(), CFormFrame::kOk);
  // Text marked as modified makes the next step meaningful: Cancel must drop it without asking.
  Type("text");
  HWND window = Handle(form);
  modal::Script script;
  form->GetDlgItem(CFormFrame::kCancel)->SendMessage(WM_CHAR, '\r', 0);
  Pump();
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_FALSE(::IsWindow(window));
  WIN32_FIND_DATAA found;
  // The folder belongs to this test alone, so finding no form file at all proves that Cancel saved
  // nothing.
  HANDLE search = ::FindFirstFileA(TempFile("*.frm").c_str(), &found);
  EXPECT_EQ(search, INVALID_HANDLE_VALUE);
  if (search != INVALID_HANDLE_VALUE) ::FindClose(search);
}

TEST_F(FormWindow, TheFirstPaintTurnsWrappingOffWhenTheOptionSaysSo) {
  for (const char* wrap : {"1", "0"}) {
    // Written before the form is opened, so that the new window meets the option on its first
    // paint.
    WriteSetting("default_compose_options", "use_wordwrap", wrap);
    OpenForm();
    ASSERT_TRUE(form);
    form->UpdateWindow();
    // Invalidating and updating at once forces a paint before the call returns; without one, the
    // option might not have been applied when it is checked.
    form->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    Pump();
    EXPECT_EQ(view->IsWordWrap() != FALSE, wrap[0] == '1') << wrap;
    form->DestroyWindow();
  }
}

// The header file's missing lines leave their fields empty; a missing file is reported.
TEST_F(FormWindow, ShortOrMissingHeaderFiles) {
  struct Case {
    const char* header;  // null: no header file
    const char* to;
    const char* subject;
    const char* cc;
  } cases[] = {
      {"ann@example.org\r\n", "ann@example.org", "", ""},
      {"ann@example.org\r\nLunch", "ann@example.org", "Lunch", ""},
      {nullptr, "", "", ""},
  };
  for (const Case& c : cases) {
    WriteFileBytes(TempFile("SHORT.frm"), "body");
    ::DeleteFileA(TempFile("SHORT.fhr").c_str());
    if (c.header) WriteFileBytes(TempFile("SHORT.fhr"), c.header);
    // The script must exist before the form is opened, because the error box appears during
    // opening.
    modal::Script script;
    if (!c.header) script.Box("Can't Open File").Caption("Error 4, in module Form").Press(IDOK);
    OpenForm("SHORT.frm");
    EXPECT_EQ(script.Remaining(), "");
    ASSERT_TRUE(form);
    EXPECT_EQ(TextOf(form->GetDlgItem(CFormFrame::kTo)), c.to);
    EXPECT_EQ(TextOf(form->GetDlgItem(CFormFrame::kSubject)), c.subject);
    EXPECT_EQ(TextOf(form->GetDlgItem(CFormFrame::kCc)), c.cc);
    form->DestroyWindow();
  }
}

// The file's texts are mapped to the screen's once when read, and back once when written.
TEST_F(FormWindow, TheHeaderIsMappedOnceEachWay) {
  // The mapping is visible and reversible: "a" is shown as "<a>", and Mid(1, 1) turns that back
  // into "a". Mapping twice on reading would show "<<a>>".
  TheFormHeaderMapping.toLocal = [](CString& text) { text = "<" + text + ">"; };
  TheFormHeaderMapping.fromLocal = [](CString& text) { text = text.Mid(1, text.GetLength() - 2); };
  WriteFileBytes(TempFile("MAP.frm"), "body");
  WriteFileBytes(TempFile("MAP.fhr"), "a\r\nb\r\nc\r\n");
  OpenForm("MAP.frm");
  ASSERT_TRUE(form);
  // Activating the frame again gives the form a further occasion to map the header, which it must
  // not take.
  form->ActivateFrame();
  EXPECT_EQ(TextOf(form->GetDlgItem(CFormFrame::kTo)), "<a>");
  EXPECT_STREQ(form->HeaderRecord().to, "<a>");
  form->SendMessage(WM_COMMAND, CFormFrame::kOk);
  // The mapping is global and SetUp does not reset it, so it is put back for the tests that
  // follow.
  TheFormHeaderMapping = FormHeaderMapping();
  EXPECT_EQ(ReadFileBytes(TempFile("MAP.fhr")), "a\r\nb\r\nc\r\n");
}

// A file that cannot be written keeps the window with what was typed; the body goes first, so a failed body
// leaves the header alone, and a failed header leaves no temporary file behind.
TEST_F(FormWindow, AFileThatCannotBeWrittenKeepsTheWindowAndTheOldHeader) {
  struct Case {
    const char* name;
    const char* held;
    const char* box;
    const char* caption;
  } cases[] = {{"BODY", ".frm", "Can't Open File", "Error 2, in module Form"},
               {"HEAD", ".fhr", "Can't Write File", "Error 3, in module Form"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    std::string body = std::string(c.name) + ".frm", header = std::string(c.name) + ".fhr";
    WriteFileBytes(TempFile(body.c_str()), "old");
    WriteFileBytes(TempFile(header.c_str()), "a\r\nb\r\nc\r\n");
    // Opened before the file is locked, so that only the save runs into the lock.
    OpenForm(body);
    ASSERT_TRUE(form);
    Type("new body");
    form->GetDlgItem(CFormFrame::kTo)->SetWindowText("z");
    std::string heldPath = TempFile((std::string(c.name) + c.held).c_str());
    HANDLE held = ::CreateFileA(heldPath.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    modal::Script script;
    script.Box(c.box).Caption(c.caption).Press(IDOK);
    form->SendMessage(WM_COMMAND, CFormFrame::kOk);
    ::CloseHandle(held);
    EXPECT_EQ(script.Remaining(), "");
    EXPECT_TRUE(Exists(form));
    EXPECT_EQ(TextOf(view), "new body");
    EXPECT_EQ(TextOf(form->GetDlgItem(CFormFrame::kTo)), "z");
    // Checked only when the body is the locked file. When the header is locked, the body has
    // already been replaced by then.
    if (std::string(c.held) == ".frm") {
      EXPECT_EQ(ReadFileBytes(TempFile(body.c_str())), "old");
    }
    EXPECT_EQ(ReadFileBytes(TempFile(header.c_str())), "a\r\nb\r\nc\r\n");
    // Holds in both cases: with the body locked the header is never started, and with the header
    // locked its temporary file is removed.
    EXPECT_FALSE(FileExists((header + ".new").c_str()));
  }
}

}  // namespace
