// The memory a file may take while it is read. Whatever is built from the file (its bytes, the
// parsed document, the tree and the caches made of it) is charged here before it is built, so a
// file that would need more than the limit is refused on the way instead of taking the machine's
// memory. Structures that are dropped while the file is read give their charge back, so the
// budget follows what is held at once, and `peak` tells the most that was.
//
// A budget may be part of a larger one (`within`): what it is charged is charged there too, so
// one part of what is built can have a limit of its own inside the whole's.
//
// Threads: charge and release from any number of threads at once.
#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <utility>

namespace tarvena_app {

class ReadBudget
{
public:
    // Thrown by charge when a total would pass its limit; `budget` is the one that would.
    struct Exceeded {
        const ReadBudget *budget;
    };

    explicit ReadBudget(std::uint64_t limit = std::numeric_limits<std::uint64_t>::max(),
                        ReadBudget *within = nullptr)
        : m_limit(limit), m_within(within)
    {
    }
    ReadBudget(const ReadBudget &) = delete;
    ReadBudget &operator=(const ReadBudget &) = delete;

    // Takes `bytes` from the budget (and the one it is part of); throws Exceeded (and takes
    // nothing) when that would pass a limit.
    void charge(std::uint64_t bytes)
    {
        std::uint64_t used = m_used.load(std::memory_order_relaxed);
        do {
            if (bytes > m_limit || used > m_limit - bytes)
                throw Exceeded{this};
        } while (!m_used.compare_exchange_weak(used, used + bytes, std::memory_order_relaxed));
        if (m_within) {
            try {
                m_within->charge(bytes);
            } catch (const Exceeded &) {
                m_used.fetch_sub(bytes, std::memory_order_relaxed);
                throw;
            }
        }
        std::uint64_t peak = m_peak.load(std::memory_order_relaxed);
        while (used + bytes > peak &&
               !m_peak.compare_exchange_weak(peak, used + bytes, std::memory_order_relaxed)) {
        }
    }

    void release(std::uint64_t bytes)
    {
        m_used.fetch_sub(bytes, std::memory_order_relaxed);
        if (m_within)
            m_within->release(bytes);
    }

    std::uint64_t limit() const { return m_limit; }
    std::uint64_t used() const { return m_used.load(std::memory_order_relaxed); }
    // The most that was charged at one time.
    std::uint64_t peak() const { return m_peak.load(std::memory_order_relaxed); }

private:
    const std::uint64_t m_limit;
    ReadBudget *const m_within;
    std::atomic<std::uint64_t> m_used{0};
    std::atomic<std::uint64_t> m_peak{0};
};

// Bytes charged to a budget (none: no budget) and given back when this goes away. The first
// `allowance` bytes are not charged: a small structure that many threads make and drop at once
// (an element of a list read in parts) then never touches the budget's shared counter.
class BudgetCharge
{
public:
    BudgetCharge() = default;
    explicit BudgetCharge(ReadBudget *budget, std::uint64_t allowance = 0)
        : m_budget(budget), m_allowance(allowance)
    {
    }
    BudgetCharge(BudgetCharge &&other) noexcept
        : m_budget(std::exchange(other.m_budget, nullptr)),
          m_bytes(std::exchange(other.m_bytes, 0)), m_allowance(std::exchange(other.m_allowance, 0))
    {
    }
    BudgetCharge &operator=(BudgetCharge &&other) noexcept
    {
        if (this != &other) {
            giveBack();
            m_budget = std::exchange(other.m_budget, nullptr);
            m_bytes = std::exchange(other.m_bytes, 0);
            m_allowance = std::exchange(other.m_allowance, 0);
        }
        return *this;
    }
    ~BudgetCharge() { giveBack(); }

    ReadBudget *budget() const { return m_budget; }

    // Throws ReadBudget::Exceeded.
    void add(std::uint64_t bytes)
    {
        const std::uint64_t free = bytes < m_allowance ? bytes : m_allowance;
        m_allowance -= free;
        bytes -= free;
        if (bytes == 0)
            return;
        if (m_budget)
            m_budget->charge(bytes);
        m_bytes += bytes;
    }

    // Takes over what `other` holds on the same budget, so that it is given back with this.
    void absorb(BudgetCharge &&other)
    {
        if (other.m_budget != m_budget) {
            add(other.m_bytes);
            other.giveBack();
            return;
        }
        m_bytes += std::exchange(other.m_bytes, 0);
    }

    void remove(std::uint64_t bytes)
    {
        bytes = bytes < m_bytes ? bytes : m_bytes;
        if (m_budget)
            m_budget->release(bytes);
        m_bytes -= bytes;
    }

private:
    void giveBack()
    {
        if (m_budget && m_bytes > 0)
            m_budget->release(m_bytes);
        m_bytes = 0;
    }

    ReadBudget *m_budget = nullptr;
    std::uint64_t m_bytes = 0;     // charged
    std::uint64_t m_allowance = 0; // still free of charge
};

} // namespace tarvena_app
