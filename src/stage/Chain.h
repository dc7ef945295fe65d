#pragma once

#include <memory>

// Lists of records linked through their own `next`, newest first.

template <typename T>
void PushFront(std::unique_ptr<T>& head, std::unique_ptr<T> record) {
    record->next = std::move(head);
    head = std::move(record);
}

// Frees the records one by one, so a long list never recurses deeply.
template <typename T>
void ClearChain(std::unique_ptr<T>& head) {
    while (head) head = std::move(head->next);
}

template <typename T, typename F>
void ForEachInChain(const std::unique_ptr<T>& head, F&& visit) {
    for (T* record = head.get(); record != nullptr; record = record->next.get()) visit(*record);
}
