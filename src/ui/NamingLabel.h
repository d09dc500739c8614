#pragma once

#include "ui/Badge.h"

class TControl;

// What a control tells a label that names it. The control keeps its labels through this, so it
// needs no label's header.
class NamingLabel {
public:
    // The target's peer came or is going: the label's peer is linked again or unlinked.
    virtual void LinkPeer(Badge<TControl>) = 0;
    virtual void UnlinkPeer(Badge<TControl>) noexcept = 0;
    // The target is being destroyed.
    virtual void FocusControlGone(TControl& control, Badge<TControl>) noexcept = 0;

protected:
    NamingLabel() = default;
    ~NamingLabel() = default;
    NamingLabel(const NamingLabel&) = delete;
    NamingLabel& operator=(const NamingLabel&) = delete;
};
