/*
 * Gives the Form1 tests a headless application holding the stored description, and the means to
 * compare layouts. Expected, control and peer bounds all become a Placement, so that one EXPECT_EQ
 * covers three controls and prints them readably on failure.
 */
#pragma once

#include "ApplicationFixture.h"
#include "Form1Expected.h"

#include "app/Unit1.h"
#include "platform/headless/HeadlessControl.h"
#include "ui/ProgramForms.h"

#include <string>
#include <vector>

// Where the three controls stand.
struct Placement {
    TRectF Memo;
    TRectF Edit;
    TRectF Button;
    bool operator==(const Placement&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const TRectF& r)
{
    return out << "(" << r.Left << ", " << r.Top << ") " << r.Width << " x " << r.Height;
}

inline std::ostream& operator<<(std::ostream& out, const Placement& p)
{
    return out << "Memo1 " << p.Memo << ", Edit1 " << p.Edit << ", Button1 " << p.Button;
}

// The formulas for a client area of W x H.
inline Placement ExpectedPlacement(int W, int H)
{
    // The expected bounds are integers; values this small convert to float exactly, so comparing
    // with == is sound.
    auto rect = [](Form1Expected::Bounds b) {
        return TRectF{static_cast<float>(b.Left), static_cast<float>(b.Top), static_cast<float>(b.Width),
                      static_cast<float>(b.Height)};
    };
    const Form1Expected::Layout expected = Form1Expected::At(W, H);
    return {rect(expected.Memo), rect(expected.Edit), rect(expected.Button)};
}

inline Placement PlacementOf(const TForm1& form)
{
    return {form.Memo1->BoundsRect(), form.Edit1->BoundsRect(), form.Button1->BoundsRect()};
}

// What the window system shows: the peers' bounds.
inline Placement PeerPlacementOf(const TForm1& form)
{
    // The cast is unchecked: it holds only on the headless platform and for controls that have a
    // peer.
    auto peer = [](const TControl* c) { return static_cast<const HeadlessControl*>(c->Peer())->Bounds(); };
    return {peer(form.Memo1), peer(form.Edit1), peer(form.Button1)};
}

inline std::vector<std::uint8_t> StoredForm1Description()
{
    // Relies on Form1 being the first of the program's forms.
    const std::span<const std::uint8_t> bytes = ProgramForms().front().Bytes;
    return {bytes.begin(), bytes.end()};
}

inline HeadlessWindow& WindowOf(const TForm& form)
{
    return static_cast<HeadlessWindow&>(form.Window());
}

// The application with the program's stored description.
class Form1Fixture : public ApplicationFixture {
protected:
    // Upper case on purpose works too: the lookup for TForm1 ignores case.
    Form1Fixture() { platform.AddDataResource("TFORM1", StoredForm1Description()); }
    // Form1 outlives the fixture, so it is cleared lest the next test start with a stale pointer.
    ~Form1Fixture() override { Form1 = nullptr; }
};
