#pragma once

/// The names under which the link and the dispatch centre post notifications, always on the main thread.
namespace qan {

// The link's own, posted with no object.
inline constexpr char kSocketConnectSucNotify[] = "SocketConnectSucNotify";
inline constexpr char kSocketConnectFailNotify[] = "SocketConnectFailNotify";
inline constexpr char kRequestTimeoutNotify[] = "RequestTimeoutNotify";
inline constexpr char kRevSegmentInTimeOutNotify[] = "RevSegmentInTimeOutNotify";

// Broadcasts of the server's frames. The object is the service's result, often a QNServiceData, and may be null.
inline constexpr char kDataChangePushEvent[] = "DataChangePush";
inline constexpr char kLevelOpenPushEvent[] = "LevelOpenPush";
inline constexpr char kMissionStateChangeEvent[] = "MissionStateChange";
inline constexpr char kWeatherChangeEvent[] = "WeatherChange";
inline constexpr char kOpenFuncPushEvent[] = "OpenFuncPush";
inline constexpr char kPVPClearCDEvent[] = "PVPClearCDEvent";
inline constexpr char kMessagePushEvent[] = "MessagePush";
inline constexpr char kTradeResultEvent[] = "TradeResult";
inline constexpr char kBadageChangePush[] = "BadageChangePush";
inline constexpr char kFetterPushEvent[] = "FetterPush";
inline constexpr char kChargePrizePushEvent[] = "ChargePrizePush";
inline constexpr char kEscortInitUpdatePushEvent[] = "EscortInitUpdatePush";
/// The server asks the client to log in again.
inline constexpr char kReloginPushEvent[] = "ReloginPush";

}  // namespace qan
