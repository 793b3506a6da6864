#pragma once

// Names of the UI services' types, for headers that only point at them.

namespace ZUV {
class IOrderedView;
class PointerClickHandler;
class ExternalLinkComponent;
class WarningPanel;
class ServiceMessage;
class FadeJob;
class FadeJobBase;
class FadeJobFillAmount;
}  // namespace ZUV
