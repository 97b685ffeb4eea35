#include "win32/accessible_name.h"

#include <commctrl.h>
#include <oleacc.h>

#include <atomic>
#include <memory>
#include <string>
#include <utility>

#include "win32/wide_text.h"

namespace cintrelle::win32 {

namespace {

// The subclass's identifier among the control's others (FieldEdit's is 0),
// and the property that finds its texts again.
constexpr UINT_PTR kSubclassId = 0x4143;  // "AC"
constexpr wchar_t kProperty[] = L"CintrelleAccessibleTexts";

struct Texts {
  std::wstring name;
  std::wstring description;
};

// oleacc and oleaut32, loaded on the first question of a screen reader.
struct Accessibility {
  using CreateStandard = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
  using Answer = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
  using AllocateString = BSTR(WINAPI*)(const OLECHAR*);

  CreateStandard create_standard = nullptr;
  Answer answer = nullptr;
  AllocateString allocate_string = nullptr;

  static const Accessibility* Loaded() {
    static const Accessibility loaded = [] {
      Accessibility a;
      HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
      HMODULE oleaut = LoadLibraryW(L"oleaut32.dll");
      if (oleacc == nullptr || oleaut == nullptr) return a;
      a.create_standard = Function<CreateStandard>(oleacc, "CreateStdAccessibleObject");
      a.answer = Function<Answer>(oleacc, "LresultFromObject");
      a.allocate_string = Function<AllocateString>(oleaut, "SysAllocString");
      return a;
    }();
    const bool whole = loaded.create_standard != nullptr && loaded.answer != nullptr &&
                       loaded.allocate_string != nullptr;
    return whole ? &loaded : nullptr;
  }

 private:
  template <class F>
  static F Function(HMODULE module, const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
  }
};

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The system's object for the control, which answers everything but the
// control's own name and description. A COM object deletes itself in its
// Release, never through the interface: the interface's destructor need not
// be virtual.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class NamedAccessible final : public IAccessible {
 public:
  NamedAccessible(IAccessible* standard, std::shared_ptr<const Texts> texts,
                  const Accessibility& accessibility)
      : standard_(standard), texts_(std::move(texts)), accessibility_(accessibility) {}
  NamedAccessible(const NamedAccessible&) = delete;
  NamedAccessible& operator=(const NamedAccessible&) = delete;

  // IUnknown: this object is the control's IAccessible; what else the
  // system's object offers (its children's enumerator, its window) is its own.
  STDMETHODIMP QueryInterface(REFIID id, void** out) override {
    if (out == nullptr) return E_POINTER;
    if (IsEqualIID(id, __uuidof(IUnknown)) || IsEqualIID(id, __uuidof(IDispatch)) ||
        IsEqualIID(id, __uuidof(IAccessible))) {
      *out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    return standard_->QueryInterface(id, out);
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
  STDMETHODIMP_(ULONG) Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // IDispatch
  STDMETHODIMP GetTypeInfoCount(UINT* count) override { return standard_->GetTypeInfoCount(count); }
  STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  STDMETHODIMP GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                             DISPID* ids) override {
    return standard_->GetIDsOfNames(id, names, count, locale, ids);
  }
  STDMETHODIMP Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
                      VARIANT* result, EXCEPINFO* exception, UINT* wrong) override {
    return standard_->Invoke(member, id, locale, flags, parameters, result, exception, wrong);
  }

  // IAccessible: the name and description of the control itself are ours.
  STDMETHODIMP get_accName(VARIANT child, BSTR* name) override {
    if (!IsSelf(child)) return standard_->get_accName(child, name);
    return Text(texts_->name, name);
  }
  STDMETHODIMP get_accDescription(VARIANT child, BSTR* description) override {
    if (!IsSelf(child)) return standard_->get_accDescription(child, description);
    return Text(texts_->description, description);
  }

  STDMETHODIMP get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  STDMETHODIMP get_accChildCount(LONG* count) override {
    return standard_->get_accChildCount(count);
  }
  STDMETHODIMP get_accChild(VARIANT child, IDispatch** object) override {
    return standard_->get_accChild(child, object);
  }
  STDMETHODIMP get_accValue(VARIANT child, BSTR* value) override {
    return standard_->get_accValue(child, value);
  }
  STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override {
    return standard_->get_accRole(child, role);
  }
  STDMETHODIMP get_accState(VARIANT child, VARIANT* state) override {
    return standard_->get_accState(child, state);
  }
  STDMETHODIMP get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  STDMETHODIMP get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  STDMETHODIMP get_accFocus(VARIANT* child) override { return standard_->get_accFocus(child); }
  STDMETHODIMP get_accSelection(VARIANT* children) override {
    return standard_->get_accSelection(children);
  }
  STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* action) override {
    return standard_->get_accDefaultAction(child, action);
  }
  STDMETHODIMP accSelect(LONG how, VARIANT child) override {
    return standard_->accSelect(how, child);
  }
  STDMETHODIMP accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                           VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  STDMETHODIMP accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  STDMETHODIMP accHitTest(LONG x, LONG y, VARIANT* child) override {
    return standard_->accHitTest(x, y, child);
  }
  STDMETHODIMP accDoDefaultAction(VARIANT child) override {
    return standard_->accDoDefaultAction(child);
  }
  STDMETHODIMP put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(child, name);
  }
  STDMETHODIMP put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

 private:
  ~NamedAccessible() { standard_->Release(); }

  HRESULT Text(const std::wstring& text, BSTR* out) const {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (text.empty()) return S_FALSE;
    *out = accessibility_.allocate_string(text.c_str());
    return *out == nullptr ? E_OUTOFMEMORY : S_OK;
  }

  IAccessible* standard_;
  std::shared_ptr<const Texts> texts_;
  const Accessibility& accessibility_;
  std::atomic<ULONG> references_{1};
};
#pragma GCC diagnostic pop

// The control's texts, kept with its subclass until it is destroyed; the
// objects handed out hold them too, and may outlive it.
struct Kept {
  std::shared_ptr<Texts> texts;
};

LRESULT CALLBACK Answering(HWND control, UINT message, WPARAM wparam, LPARAM lparam,
                           UINT_PTR /*id*/, DWORD_PTR data) {
  auto* kept = reinterpret_cast<Kept*>(data);
  switch (message) {
    case WM_GETOBJECT: {
      // The object's identifier is a DWORD, sign-extended or not.
      if (static_cast<LONG>(static_cast<DWORD>(lparam)) != OBJID_CLIENT) break;
      const Accessibility* accessibility = Accessibility::Loaded();
      if (accessibility == nullptr) break;
      IAccessible* standard = nullptr;
      if (FAILED(accessibility->create_standard(control, OBJID_CLIENT, __uuidof(IAccessible),
                                                reinterpret_cast<void**>(&standard))) ||
          standard == nullptr) {
        break;
      }
      auto* named = new NamedAccessible(standard, kept->texts, *accessibility);
      const LRESULT answer = accessibility->answer(__uuidof(IAccessible), wparam, named);
      named->Release();  // LresultFromObject holds its own reference
      return answer;
    }
    case WM_NCDESTROY:
      RemoveWindowSubclass(control, Answering, kSubclassId);
      RemovePropW(control, kProperty);
      delete kept;
      break;
    default:
      break;
  }
  return DefSubclassProc(control, message, wparam, lparam);
}

}  // namespace

void NameForScreenReaders(HWND control, std::string_view name, std::string_view description) {
  if (control == nullptr) return;
  if (auto* kept = static_cast<Kept*>(GetPropW(control, kProperty))) {
    Texts& texts = *kept->texts;
    Texts named{Wide(name), Wide(description)};
    const bool renamed = named.name != texts.name;
    const bool described = named.description != texts.description;
    texts = std::move(named);
    if (renamed) NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
    if (described) {
      NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control, OBJID_CLIENT, CHILDID_SELF);
    }
    return;
  }
  auto* kept = new Kept{std::make_shared<Texts>(Texts{Wide(name), Wide(description)})};
  if (!SetPropW(control, kProperty, kept)) {
    delete kept;
    return;
  }
  if (!SetWindowSubclass(control, Answering, kSubclassId, reinterpret_cast<DWORD_PTR>(kept))) {
    RemovePropW(control, kProperty);
    delete kept;
  }
}

}  // namespace cintrelle::win32
