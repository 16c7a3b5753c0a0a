// SPDX-License-Identifier: GPL-3.0-or-later

// A recording stand-in for UIAutomationCore.dll, for testing under Wine what a Windows
// screen reader would be handed: Qt loads this library from the system folder and hands
// every UI Automation event to it. Each call is written as one line, its fields parted
// by tabs, to the file that UIA_RECORD names:
//   root      <window title> <name>          a client asked the window for its root
//   focus     <name> <help text> <full description>     the focused element then
//   control   <type> <name> <left> <top> <width> <height> <full description> <focused>
//             each element under the root then, depth first, as a screen reader walks
//             the tree: type button, text, image or UI Automation's number; the box in
//             screen pixels; focused 1 or 0; tabs and line breaks in the texts as spaces
//   notify    <kind> <processing> <text> <element's window title> <steps up to it>
//   event     <event id> <element name>
//   property  <property id> <element name> <new value, if text>
// The element's window is found as a screen reader finds it: through the element's own
// host provider, or by navigating to its parents until one has one; "none" when no
// parent leads to a window.
#include <windows.h>

#include <oleauto.h>
#include <uiautomationclient.h>
#include <uiautomationcore.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

std::string utf8(const wchar_t *text, int length = -1)
{
    if (!text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string bytes(size_t(size > 0 ? size : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), size, nullptr, nullptr);
    if (length < 0 && !bytes.empty())
        bytes.pop_back(); // the terminating NUL
    return bytes;
}

// A BSTR carries its length, and may hold NULs.
std::string fromBstr(BSTR text)
{
    return text ? utf8(text, int(SysStringLen(text))) : std::string();
}

void record(const std::string &line)
{
    wchar_t path[MAX_PATH];
    if (!GetEnvironmentVariableW(L"UIA_RECORD", path, MAX_PATH))
        return;
    if (FILE *file = _wfopen(path, L"ab")) {
        std::fputs((line + "\n").c_str(), file);
        std::fclose(file);
    }
}

std::string textProperty(IRawElementProviderSimple *element, PROPERTYID property)
{
    VARIANT value;
    VariantInit(&value);
    std::string text;
    if (element && SUCCEEDED(element->GetPropertyValue(property, &value)) && value.vt == VT_BSTR)
        text = fromBstr(value.bstrVal);
    VariantClear(&value);
    return text;
}

std::string windowTitle(HWND window)
{
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    return utf8(title);
}

// The host provider that Qt asks for a window's element: it tells the window's handle.
class HostProvider : public IRawElementProviderSimple
{
public:
    explicit HostProvider(HWND handle)
        : window(handle)
    { }
    virtual ~HostProvider() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override
    {
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IRawElementProviderSimple)) {
            *object = static_cast<IRawElementProviderSimple *>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --references;
        if (!left)
            delete this;
        return left;
    }
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions *options) override
    {
        *options = ProviderOptions_ServerSideProvider;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown **pattern) override
    {
        *pattern = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT *value) override
    {
        VariantInit(value);
        if (property == UIA_NativeWindowHandlePropertyId) {
            value->vt = VT_I4;
            value->lVal = LONG(reinterpret_cast<INT_PTR>(window));
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple **host) override
    {
        *host = nullptr;
        return S_OK;
    }

private:
    HWND window;
    ULONG references = 1;
};

HWND hostWindow(IRawElementProviderSimple *host)
{
    VARIANT value;
    VariantInit(&value);
    HWND window = nullptr;
    if (SUCCEEDED(host->GetPropertyValue(UIA_NativeWindowHandlePropertyId, &value))
        && value.vt == VT_I4)
        window = reinterpret_cast<HWND>(INT_PTR(value.lVal));
    VariantClear(&value);
    return window;
}

// The window the element belongs to, and how many steps up its parents it was found.
std::string placeOf(IRawElementProviderSimple *element)
{
    IRawElementProviderSimple *current = element;
    current->AddRef();
    for (int steps = 0; current && steps < 32; ++steps) {
        IRawElementProviderSimple *host = nullptr;
        if (SUCCEEDED(current->get_HostRawElementProvider(&host)) && host) {
            const HWND window = hostWindow(host);
            host->Release();
            current->Release();
            return windowTitle(window) + "\t" + std::to_string(steps);
        }
        IRawElementProviderFragment *fragment = nullptr;
        IRawElementProviderFragment *parent = nullptr;
        if (SUCCEEDED(current->QueryInterface(__uuidof(IRawElementProviderFragment),
                                              reinterpret_cast<void **>(&fragment)))) {
            fragment->Navigate(NavigateDirection_Parent, &parent);
            fragment->Release();
        }
        current->Release();
        current = nullptr;
        if (parent) {
            parent->QueryInterface(__uuidof(IRawElementProviderSimple),
                                   reinterpret_cast<void **>(&current));
            parent->Release();
        }
    }
    if (current)
        current->Release();
    return "none\t-";
}

std::string nameOf(IRawElementProviderSimple *element)
{
    return textProperty(element, UIA_NamePropertyId);
}

// UI Automation's control types, as plain numbers: MinGW's headers lack them.
constexpr LONG buttonControl = 50000;
constexpr LONG imageControl = 50006;
constexpr LONG textControl = 50020;

// A text as one field of a line: its tabs and line breaks as spaces.
std::string field(std::string text)
{
    for (char &c : text) {
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    }
    return text;
}

std::string controlType(IRawElementProviderSimple *element)
{
    VARIANT value;
    VariantInit(&value);
    std::string type = "-";
    if (SUCCEEDED(element->GetPropertyValue(UIA_ControlTypePropertyId, &value))
        && value.vt == VT_I4) {
        switch (value.lVal) {
        case buttonControl:
            type = "button";
            break;
        case textControl:
            type = "text";
            break;
        case imageControl:
            type = "image";
            break;
        default:
            type = std::to_string(value.lVal);
        }
    }
    VariantClear(&value);
    return type;
}

bool hasFocus(IRawElementProviderSimple *element)
{
    VARIANT value;
    VariantInit(&value);
    const bool focused
        = SUCCEEDED(element->GetPropertyValue(UIA_HasKeyboardFocusPropertyId, &value))
        && value.vt == VT_BOOL && value.boolVal == VARIANT_TRUE;
    VariantClear(&value);
    return focused;
}

// Each element under the fragment, depth first.
void recordControls(IRawElementProviderFragment *parent, int depth = 0)
{
    IRawElementProviderFragment *child = nullptr;
    if (depth > 8 || FAILED(parent->Navigate(NavigateDirection_FirstChild, &child)))
        return;
    while (child) {
        IRawElementProviderSimple *element = nullptr;
        UiaRect box = {};
        if (SUCCEEDED(child->QueryInterface(__uuidof(IRawElementProviderSimple),
                                            reinterpret_cast<void **>(&element)))) {
            child->get_BoundingRectangle(&box);
            record("control\t" + controlType(element) + "\t" + field(nameOf(element)) + "\t"
                   + std::to_string(std::lround(box.left)) + "\t"
                   + std::to_string(std::lround(box.top)) + "\t"
                   + std::to_string(std::lround(box.width)) + "\t"
                   + std::to_string(std::lround(box.height)) + "\t"
                   + field(textProperty(element, UIA_FullDescriptionPropertyId)) + "\t"
                   + (hasFocus(element) ? "1" : "0"));
            element->Release();
        }
        recordControls(child, depth + 1);
        IRawElementProviderFragment *next = nullptr;
        child->Navigate(NavigateDirection_NextSibling, &next);
        child->Release();
        child = next;
    }
}

} // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening()
{
    return TRUE;
}

// clang-format 14 and 19 wrap these long exported names each their own way: kept
// as written, so that the format check gives one verdict on both.
// clang-format off
__declspec(dllexport) LRESULT WINAPI
    UiaReturnRawElementProvider(HWND window, WPARAM, LPARAM, IRawElementProviderSimple *root)
// clang-format on
{
    if (!root)
        return 0;
    record("root\t" + windowTitle(window) + "\t" + nameOf(root));
    IRawElementProviderFragmentRoot *fragmentRoot = nullptr;
    if (SUCCEEDED(root->QueryInterface(__uuidof(IRawElementProviderFragmentRoot),
                                       reinterpret_cast<void **>(&fragmentRoot)))) {
        IRawElementProviderFragment *focus = nullptr;
        IRawElementProviderSimple *focused = nullptr;
        if (SUCCEEDED(fragmentRoot->GetFocus(&focus)) && focus) {
            focus->QueryInterface(__uuidof(IRawElementProviderSimple),
                                  reinterpret_cast<void **>(&focused));
            focus->Release();
        }
        if (focused) {
            record("focus\t" + nameOf(focused) + "\t"
                   + textProperty(focused, UIA_HelpTextPropertyId) + "\t"
                   + textProperty(focused, UIA_FullDescriptionPropertyId));
            focused->Release();
        }
        IRawElementProviderFragment *rootFragment = nullptr;
        if (SUCCEEDED(fragmentRoot->QueryInterface(__uuidof(IRawElementProviderFragment),
                                                   reinterpret_cast<void **>(&rootFragment)))) {
            recordControls(rootFragment);
            rootFragment->Release();
        }
        fragmentRoot->Release();
    }
    // Not 0, which tells the client that the window has no root: the real library answers
    // with a reference to the root, which this stand-in has no client to hand over to.
    return 1;
}

// clang-format off
__declspec(dllexport) HRESULT WINAPI
    UiaHostProviderFromHwnd(HWND window, IRawElementProviderSimple **host)
// clang-format on
{
    if (!host)
        return E_INVALIDARG;
    *host = new HostProvider(window);
    return S_OK;
}

// clang-format off
__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationEvent(IRawElementProviderSimple *element, EVENTID event)
// clang-format on
{
    record("event\t" + std::to_string(event) + "\t" + nameOf(element));
    return S_OK;
}

// clang-format off
__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple *element, PROPERTYID property,
                                           VARIANT, VARIANT newValue)
// clang-format on
{
    const std::string value = newValue.vt == VT_BSTR ? fromBstr(newValue.bstrVal) : std::string();
    record("property\t" + std::to_string(property) + "\t" + nameOf(element) + "\t" + value);
    return S_OK;
}

// NotificationKind and NotificationProcessing, as plain numbers: MinGW's headers have
// neither.
// clang-format off
__declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IRawElementProviderSimple *element, int kind, int processing,
                              BSTR text, BSTR)
// clang-format on
{
    record("notify\t" + std::to_string(kind) + "\t" + std::to_string(processing) + "\t"
           + fromBstr(text) + "\t" + (element ? placeOf(element) : std::string("none\t-")));
    return S_OK;
}

} // extern "C"
