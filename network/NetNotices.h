// The network session's notices to the player. The session never opens a
// message box while it works (a peer could otherwise make dialogs nest
// without end): it queues its notices here, and they are shown one after
// the other after its step. A text already waiting is not queued again,
// and at most kMaxNotices wait.
//
// Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

constexpr size_t kMaxNotices = 16;

void QueueNetworkNotice(const std::string& text, const char* caption, uint32_t flags);
// Shows every waiting notice in the in-game message box; a call made while
// one is up does nothing.
void ShowNetworkNotices();
size_t PendingNetworkNotices();
void ClearNetworkNotices();
